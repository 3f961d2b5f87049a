#pragma once

#include <optional>
#include <string>

namespace vorlan::toolkit {

// The rules of the numeric entry field, without the widget: the text the user edits, its
// value with range and integer rules, the exit check with its messages, the label's
// caption with units and the operator-key rule. The Qt field `TDataEdit` wraps one.
class NumericFieldRules {
public:
    // Significant digits of a shown value. A value converted between unit systems carries
    // binary noise in its last digits (0.914400000003658 for 3 ft in metres); ten digits show
    // it as an engineer wrote it (0.9144) while the field keeps the value itself (below).
    static constexpr int kDisplayDigits = 10;

    struct ExitCheckResult {
        bool valid = false;
        std::string message;        // shown in an information box when not empty
        bool takeFocusBack = false; // the field becomes its form's active control again
    };

    NumericFieldRules();

    const std::string& Text() const { return text_; }
    // The text as the field shows it. While it is the text a value was shown with (SetNumber,
    // the exit check), Number gives that value whole, not the value of its ten digits: a field
    // the user only passes through changes nothing.
    void SetText(const std::string& text) { text_ = text; }
    // The user edited the text: from now on its value is what the text says.
    void ForgetShownValue() { shownValue_.reset(); }

    std::string FormatNumber(double value) const;

    // Evaluates the text; EAssignError and EMathError reach the reader.
    double Number() const;
    void SetNumber(double value);

    double MinVal() const { return minVal_; }
    void SetMinVal(double value);
    double MaxVal() const { return maxVal_; }
    void SetMaxVal(double value);
    bool IntegerOnly() const { return integerOnly_; }
    void SetIntegerOnly(bool integerOnly);
    bool Hex() const { return hex_; }
    void SetHex(bool hex) { hex_ = hex; }

    // While the stored form description is loaded, setters only store their value.
    void SetLoading(bool loading) { loading_ = loading; }

    int Units() const { return units_; }
    void SetUnits(int units);
    const std::string& UnitsString() const { return unitsString_; }
    void SetUnitsString(const std::string& unitsString) { unitsString_ = unitsString; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }

    // The unit template in the field's unit system: "L2" is "ft" or "m", "F/L²" is
    // "lbs/in²" or "kN/m²"; unit system 3 shows the template as it is.
    std::string UnitLabel() const;
    // "&Depth of water table (ft)": the caption, and the unit when there is one.
    std::string LabelCaption() const;

    // When the field is left or Enter is pressed: evaluates, checks and rewrites the text.
    ExitCheckResult ExitCheck();
    bool Valid() const { return valid_; }

    // With the whole text selected, an operator key appends to the value instead of
    // replacing it: the caret goes to the end and the selection is dropped.
    static bool OperatorKeyAppends(char key, std::size_t selectionLength, std::size_t textLength);

private:
    ExitCheckResult checkedExit(double value);
    ExitCheckResult clampedExit(const std::string& message, double bound);

    // Sets the text to the value's shown form and keeps the value with it.
    void show(double value);

    std::string text_;
    std::optional<double> shownValue_; // the value behind shownText_
    std::string shownText_;
    bool integerOnly_ = false;
    bool hex_ = false;
    double maxVal_;
    double minVal_;
    int units_ = 1;
    std::string unitsString_;
    std::string caption_;
    bool valid_ = false;
    bool loading_ = false;
};

} // namespace vorlan::toolkit
