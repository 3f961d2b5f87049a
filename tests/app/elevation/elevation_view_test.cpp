// The Elevation View window offscreen: opening on any document, the depth caption, printing.
#include "WidgetTestApplication.h"

#include "ElevationFixture.h"
#include "ElevationPrinter.h"
#include "ElevationView.h"
#include "RegisterDataWindows.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using vorlan::app::DataWindowKind;

namespace {

using vorlan::app::TDlgSideView;

// The page size of a one-page PDF from its media box, in points.
QSizeF pdfPageSize(const QByteArray& bytes) {
    // Only a media box starting at 0 0 is matched. A page box written another way yields an empty
    // size, and that fails the size checks below.
    const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    // Latin-1 maps each byte of the binary PDF to one character, so the pattern can scan the raw
    // file.
    const QRegularExpressionMatch found = box.match(QString::fromLatin1(bytes));
    if (!found.hasMatch()) return {};
    return {found.captured(1).toDouble(), found.captured(2).toDouble()};
}

struct ViewFixture : ElevationFixture {
    // The comma expression runs ensureWidgetApplication inside a member initialiser before any
    // widget member below is constructed, because members are initialised in declaration order.
    bool applicationReady = (ensureWidgetApplication(), true);
    QMdiArea area;
    vorlan::app::DataWindowContext context{commands, messages};
    vorlan::app::DataWindowRegistry windows{area};
    QTemporaryDir folder;
    // The printer writes into the temporary folder declared just above it. The folder therefore
    // exists before the printer and outlives it, since members are destroyed in reverse order.
    vorlan::app::PdfElevationPrinter pdf{folder.filePath("profile.pdf")};

    ViewFixture() {
        area.resize(900, 700);
        area.show();
    }
    // Opens the view through the program's registration; an open one is brought to the front
    // and activated again, as choosing it from the menu does.
    TDlgSideView* open(vorlan::app::ElevationPrinter& printer) {
        // Read before registering and opening, so it tells whether this call reuses a window; only
        // then is FormActivate called by hand.
        const bool wasOpen = windows.Window(DataWindowKind::ElevationView) != nullptr;
        vorlan::app::RegisterDataWindows(windows, context, printer);
        QWidget* window = windows.Open(DataWindowKind::ElevationView);
        if (window == nullptr) return nullptr;
        // A fixed size keeps the pixel and depth checks independent of the area's layout.
        // processEvents lets the resize reach the view before it is looked up.
        area.activeSubWindow()->resize(420, 560);
        QCoreApplication::processEvents();
        auto* view = window->findChild<TDlgSideView*>();
        if (wasOpen && view) view->FormActivate();
        return view;
    }
    void profileWithBell() {
        setLayers({{1, 10.0}, {2, 25.0}, {7, 40.0}});
        document().MinDiameter = 2.0;
        document().BaseRatio = 3.0;
        document().BellAngle = 45.0;
        document().ShaftLength = 30.0;
    }
    QByteArray pdfBytes() {
        QFile file(folder.filePath("profile.pdf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST(ElevationView, ANewDocumentOpensBlankAndTheViewMendsOnTheNextActivation) {
    ViewFixture f;
    TDlgSideView* view = f.open(f.pdf);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Geometry().Invalid());
    const QImage blank = view->DrawingArea()->grab().toImage();
    EXPECT_FALSE(blank.isNull());
    // not blank after all: one line says how the profile comes (text pixels on the background)
    int inked = 0;
    // The top-left pixel counts as background and every other colour as ink. More than 50 inked
    // pixels shows that text was drawn on the invalid geometry.
    const QRgb background = blank.pixel(0, 0);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            if (blank.pixel(x, y) != background) ++inked;
    EXPECT_GT(inked, 50);
    // Moving the pointer over an invalid view leaves the title unchanged, because the caption is
    // empty then.
    QTest::mouseMove(view->DrawingArea(), QPoint(50, 50));
    EXPECT_EQ(view->windowTitle(), "Elevation View"); // no depth while invalid

    f.profileWithBell();
    // The profile changed after the first open; only the activation in open brings it into the
    // view's geometry.
    TDlgSideView* again = f.open(f.pdf); // the same window, activated again
    EXPECT_EQ(again, view);
    EXPECT_EQ(f.area.subWindowList().size(), 1);
    EXPECT_FALSE(view->Geometry().Invalid());
    EXPECT_EQ(view->Geometry().Shapes().size(), 2u);
}

TEST(ElevationView, ThePointerOnTheGroundLineReadsDepthZero) {
    ViewFixture f;
    f.profileWithBell();
    TDlgSideView* view = f.open(f.pdf);
    QWidget* area = view->DrawingArea();
    // The ground pixel comes from the view's own geometry and the drawing area's real height, the
    // same mapping the caption inverts, so it reads exactly 0.0.
    const int ground = view->Geometry().ScreenY(view->Geometry().GroundOffset(), area->height());
    QTest::mouseMove(area, QPoint(area->width() / 2, ground));
    EXPECT_EQ(view->windowTitle(), "  Depth: 0.0");
}

TEST(ElevationView, PrintingWritesOneLandscapePageTitledSoilPileProfile) {
    ViewFixture f;
    f.profileWithBell();
    TDlgSideView* view = f.open(f.pdf);
    view->PrintButton()->click();
    EXPECT_EQ(f.pdf.Jobs(), 1);
    EXPECT_EQ(f.pdf.LastTitle(), "Soil-Pile Profile");
    const QByteArray bytes = f.pdfBytes();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // 792 by 612 points is 11 by 8.5 inches at 72 points per inch.
    EXPECT_EQ(pdfPageSize(bytes), QSizeF(792, 612)); // US Letter, landscape
    EXPECT_TRUE(f.messages.Shown().empty());
}

// Printing divided by the depth of the last layer, 0 in a new document.
TEST(ElevationView, PrintingANewDocumentIsRefusedWithAMessageAndNoJob) {
    ViewFixture f;
    TDlgSideView* view = f.open(f.pdf);
    // PrintClick reports false when the print is refused. The refusal shows one message under the
    // page title and starts no job.
    EXPECT_FALSE(view->PrintClick());
    EXPECT_EQ(f.pdf.Jobs(), 0);
    ASSERT_EQ(f.messages.Shown().size(), 1u);
    EXPECT_EQ(f.messages.Shown()[0].caption, "Soil-Pile Profile");
}

// The landscape page is this job's only: later prints keep the printer's own orientation.
TEST(ElevationView, ThePrinterGetsItsOrientationBackAfterTheJob) {
    ViewFixture f;
    f.profileWithBell();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.folder.filePath("printer.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPageLayout::Orientation during = QPageLayout::Portrait;
    // The callback takes the place of the print dialog: it receives the printer, records the
    // orientation it sees at that moment, and returning true lets the job go ahead.
    vorlan::app::QtElevationPrinter system(printer, nullptr, [&during](QPrinter& p) {
        during = p.pageLayout().orientation();
        return true;
    });
    TDlgSideView* view = f.open(system);
    EXPECT_TRUE(view->PrintClick());
    EXPECT_EQ(during, QPageLayout::Landscape);
    // The printer's own portrait setting is back once the job is done.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QFile file(f.folder.filePath("printer.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A4 is 297 by 210 mm in landscape, which is about 842 by 595 points.
    const QSizeF page = pdfPageSize(file.readAll()); // A4, landscape: 842 x 595 points
    EXPECT_NEAR(page.width(), 842.0, 0.5);
    EXPECT_NEAR(page.height(), 595.0, 0.5);
}

TEST(ElevationView, ACancelledPrintDialogPrintsNothingAndKeepsTheOrientation) {
    ViewFixture f;
    f.profileWithBell();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.folder.filePath("cancelled.pdf"));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Returning false stands for a dialog the user cancelled. No page is painted, so no file
    // appears and no message is shown.
    vorlan::app::QtElevationPrinter cancelled(printer, nullptr, [](QPrinter&) { return false; });
    TDlgSideView* view = f.open(cancelled);
    EXPECT_FALSE(view->PrintClick());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(QFile::exists(f.folder.filePath("cancelled.pdf")));
    EXPECT_TRUE(f.messages.Shown().empty());
}

} // namespace
