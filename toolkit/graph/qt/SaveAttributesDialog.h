#pragma once
// "Save Attributes": the size in inches and the resolution of a saved graph picture, and a
// colour choice that is kept but not applied (pictures are always 24-bit).
#include "GraphPicture.h"
#include "MessageService.h"
#include "NumericFieldRules.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlan::toolkit {

class TdlgFormat : public QDialog {
    Q_OBJECT
public:
    explicit TdlgFormat(platform::MessageService& messages, QWidget* parent = nullptr);

    // The size as entered (valid once the dialog was accepted).
    GraphPictureSize Size() const;

    QLineEdit* HeightEdit() const { return height_; }
    QLineEdit* WidthEdit() const { return width_; }
    QLineEdit* PixelsPerInchEdit() const { return ppi_; }
    QRadioButton* ColorButton(int index) const { return colors_[static_cast<std::size_t>(index)]; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // "OK": every field is checked; a refused one shows its message, takes its corrected
    // value and keeps the dialog open.
    void OkClick();

private:
    bool checkField(QLineEdit* edit, NumericFieldRules& rules);

    platform::MessageService& messages_;
    NumericFieldRules heightRules_;
    NumericFieldRules widthRules_;
    NumericFieldRules ppiRules_;
    QLineEdit* height_;
    QLineEdit* width_;
    QLineEdit* ppi_;
    std::array<QRadioButton*, 5> colors_{};
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace vorlan::toolkit
