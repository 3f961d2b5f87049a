#pragma once

#include <string>

namespace vorlan::toolkit {

// The rules of the numeric entry field, without the widget: the text the user edits, its
// value with range and integer rules, the exit check with its messages, the label's
// caption with units and the operator-key rule. The Qt field `TDataEdit` wraps one.
class NumericFieldRules {
public:
    // Significant digits of a shown value: all the digits a double holds, so a typed 0.1
    // is shown as 0.1 and not with the binary noise of further digits.
    static constexpr int kDisplayDigits = 15;

    struct ExitCheckResult {
        bool valid = false;
        std::string message;        // shown in an information box when not empty
        bool takeFocusBack = false; // the field becomes its form's active control again
    };

    NumericFieldRules();

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }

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

    std::string text_;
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
