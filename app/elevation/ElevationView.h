#pragma once
// Elevation View (TDlgSideView): the soil profile and the shaft drawn from the document, the
// depth under the pointer in the caption, and a "Print" button for a landscape page titled
// "Soil-Pile Profile".
#include "DataWindowContext.h"
#include "ElevationDrawing.h"
#include "ElevationGeometry.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vorlan::model {
class DocumentCommands;
}

namespace vorlan::app {

class ElevationPrinter;

// Whether the document has a profile to draw: a layer whose bottom lies below the ground.
bool HasElevationProfile(model::DocumentCommands& commands);

class TDlgSideView : public QWidget {
    Q_OBJECT
public:
    TDlgSideView(DataWindowContext& context, ElevationPrinter& printer, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {420, 560}; }

    // Every activation rebuilds the shapes from the document, fits and repaints.
    void FormActivate();
    // Prints the picture; false when nothing was printed (no profile, cancelled, failed).
    bool PrintClick();

    const ElevationGeometry& Geometry() const { return geometry_; }
    QWidget* DrawingArea() const { return area_; }
    QPushButton* PrintButton() const { return print_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PaintArea();
    ElevationColors Colors() const;

    DataWindowContext& context_;
    ElevationPrinter& printer_;
    ElevationGeometry geometry_;
    QWidget* area_ = nullptr;
    QLabel* pileGeometry_ = nullptr;
    QPushButton* print_ = nullptr;
    bool shown_ = false;
};

} // namespace vorlan::app
