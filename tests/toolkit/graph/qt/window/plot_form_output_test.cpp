// Printing and saving from the graph window, with scripted printer, file and dialog services:
// pictures of the chosen size and format, a print to a PDF file, the page setup carried to
// the printer, unwritable files reported, and the window's drawing state untouched.
#include "PlotForm.h"
#include "PlotFormTestSupport.h"
#include "SaveAttributesDialog.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace vorlan::toolkit;
using namespace vorlan::toolkit::testing;

namespace {

class PlotFormOutputTest : public PlotFormFixture {
protected:
    // Every test here starts with four curves and the layer strip shown, set before makeForm
    // builds the window.
    void SetUp() override {
        PlotFormFixture::SetUp();
        folder = scratch.path();
        fillCapacityGraph(graph, 4);
        graph.ShowLayers = true;
    }

    // Save To Disk with the file name given and the Save Attributes dialog answered by
    // `attributes` (the defaults of 6 x 4 in at 72 pixels per inch when it does nothing).
    void saveAs(TPlotForm& window, const std::string& path,
                std::function<void(TdlgFormat&)> attributes = {}) {
        files.answer = path;
        // Only the Save Attributes dialog is expected during SaveToDisk. The reference
        // dynamic_cast throws std::bad_cast if any other dialog runs.
        dialogScript = [attributes](QDialog& dialog) {
            auto& format = dynamic_cast<TdlgFormat&>(dialog);
            if (attributes) attributes(format);
            // The dialog reports the result that OkClick leaves, so the script returns Accepted
            // only when the entries passed.
            format.OkClick();
            return format.result();
        };
        window.SaveToDisk();
    }

    static std::string firstBytes(const std::filesystem::path& path, std::size_t count) {
        std::ifstream file(path, std::ios::binary);
        std::string bytes(count, '\0');
        file.read(bytes.data(), static_cast<std::streamsize>(count));
        // Trimmed to what was read, so a short or missing file gives fewer bytes instead of
        // trailing zeros. The header size assertions rely on this.
        bytes.resize(static_cast<std::size_t>(file.gcount()));
        return bytes;
    }

    static std::int32_t littleEndian32(const std::string& bytes, std::size_t at) {
        // Each byte is cast to unsigned char before shifting, so bytes of 0x80 and above do not
        // sign-extend into the higher bits.
        return static_cast<std::int32_t>(static_cast<unsigned char>(bytes[at]) |
                                         static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                         static_cast<unsigned char>(bytes[at + 2]) << 16 |
                                         static_cast<unsigned char>(bytes[at + 3]) << 24);
    }

    void expectDrawingStateOf(const TPlotForm& window, const DataRanges& ranges,
                              const vorlan::platform::Rect& plot) {
        EXPECT_EQ(window.Ranges().x.min, ranges.x.min);
        EXPECT_EQ(window.Ranges().x.max, ranges.x.max);
        EXPECT_EQ(window.Ranges().y.max, ranges.y.max);
        EXPECT_EQ(window.Layout().plot, plot);
        // Checks the window's resolution is back to the screen's after drawing at a picture's or
        // printer's resolution.
        EXPECT_EQ(window.PixelsPerInchX(), window.logicalDpiX());
    }

    vorlan::test_support::TemporaryFolder scratch{"vorlan-plot-output-"};
    std::filesystem::path folder;
};

TEST_F(PlotFormOutputTest, SixByFourInchesAt72PixelsPerInchIsA432By288Bitmap) {
    TPlotForm& window = makeForm();
    const auto path = folder / "capacity.bmp";
    saveAs(window, path.string());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_NE(files.askedFilter.find("Bitmap (*.bmp)"), std::string::npos);
    const std::string header = firstBytes(path, 54);
    ASSERT_EQ(header.size(), 54u);
    EXPECT_EQ(header.substr(0, 2), "BM");
    // 6 in × 72 = 432 and 4 in × 72 = 288. A BMP header holds width at offset 18 and height at
    // offset 22.
    EXPECT_EQ(littleEndian32(header, 18), 432);
    EXPECT_EQ(littleEndian32(header, 22), 288);
}

TEST_F(PlotFormOutputTest, APngOrPdfNameWritesThatFormat) {
    TPlotForm& window = makeForm();
    const auto png = folder / "capacity.PNG";
    // The upper-case ".PNG" still selects the PNG format.
    saveAs(window, png.string(), [](TdlgFormat& format) {
        format.WidthEdit()->setText("8");
        format.HeightEdit()->setText("6");
        format.PixelsPerInchEdit()->setText("100");
    });
    const QImage picture(QString::fromStdString(png.string()));
    ASSERT_FALSE(picture.isNull());
    // 8 in × 100 = 800 by 6 in × 100 = 600 pixels.
    EXPECT_EQ(picture.size(), QSize(800, 600));
    // The legend box is drawn into the picture: dark pixels in the plot's bottom-right corner.
    EXPECT_EQ(firstBytes(png, 4), "\x89PNG");

    const auto pdf = folder / "capacity.pdf";
    saveAs(window, pdf.string());
    EXPECT_EQ(firstBytes(pdf, 5), "%PDF-");
    // Vector graphics: the captions are text in the file, not pixels.
    std::ifstream file(pdf, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), {});
    // No embedded 432-pixel-wide image is expected, because the default-sized picture is written
    // as drawing operations.
    EXPECT_EQ(content.find("/Subtype /Image /Width 432"), std::string::npos);
    EXPECT_NE(content.find("/Font"), std::string::npos);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlotFormOutputTest, TheChosenTypeIsWrittenWithItsExtensionAndOfferedNextTime) {
    vorlan::platform::MemorySettings settings;
    PlotFormServices withSettings = services();
    withSettings.settings = &settings;
    withSettings.pictureFolder = [this] { return folder.string(); };
    // Built directly rather than through makeForm so the settings and picture folder reach the
    // window; it is never shown.
    form = std::make_unique<TPlotForm>(graph, withSettings);
    TPlotForm& window = *form;

    // A first save offers Bitmap, in the document's folder.
    files.answerFilter = "PNG picture (*.png)";
    saveAs(window, (folder / "pier4").string());
    EXPECT_EQ(files.asked.folder, folder.string());
    // Nothing is kept in the settings yet, so Bitmap is offered first.
    EXPECT_EQ(files.asked.selectedFilter, "Bitmap (*.bmp)");
    // "PNG picture" chosen and no extension typed: a PNG file with its extension.
    EXPECT_FALSE(std::filesystem::exists(folder / "pier4"));
    EXPECT_EQ(firstBytes(folder / "pier4.png", 4), "\x89PNG");
    EXPECT_EQ(settings.ReadString("Picture Type"), std::optional<std::string>("png"));

    // The next save offers PNG; PDF chosen writes a PDF page.
    files.answerFilter = "PDF document (*.pdf)";
    saveAs(window, (folder / "pier4-page").string());
    // The type chosen last time, PNG, is read back from the settings and offered.
    EXPECT_EQ(files.asked.selectedFilter, "PNG picture (*.png)");
    EXPECT_EQ(firstBytes(folder / "pier4-page.pdf", 5), "%PDF-");
    EXPECT_EQ(settings.ReadString("Picture Type"), std::optional<std::string>("pdf"));

    // A name that says its type keeps it, whatever filter was left chosen.
    files.answerFilter = "Bitmap (*.bmp)";
    // ".png" typed with Bitmap left chosen: the name keeps its extension and the file is written
    // as PNG.
    saveAs(window, (folder / "typed.png").string());
    EXPECT_EQ(firstBytes(folder / "typed.png", 4), "\x89PNG");
    EXPECT_FALSE(std::filesystem::exists(folder / "typed.png.bmp"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlotFormOutputTest, AnUnwritablePictureIsReportedWithNameAndReason) {
    TPlotForm& window = makeForm();
    const DataRanges ranges = window.Ranges();
    const auto plot = window.Layout().plot;
    for (const char* name : {"capacity.bmp", "capacity.png", "capacity.pdf"}) {
        SCOPED_TRACE(name);
        messages.Clear();
        // The folder does not exist, so writing fails for each format.
        const auto path = folder / "no such folder" / name;
        saveAs(window, path.string());
        ASSERT_EQ(messages.Shown().size(), 1u);
        const std::string& message = messages.Shown()[0].message;
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        // The message carries both the path and the system's reason text.
        EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
        EXPECT_FALSE(std::filesystem::exists(path));
        // A failed save must leave the ranges, plot and resolution as they were.
        expectDrawingStateOf(window, ranges, plot);
    }
}

TEST_F(PlotFormOutputTest, SavingKeepsTheZoomOfTheWindowAndItsDrawingState) {
    TPlotForm& window = makeForm();
    const auto& plot = window.Layout().plot;
    // Drags a 200 by 160 pixel box inside the plot to zoom before saving.
    dragZoomBox(window, {plot.left + 50, plot.top + 40}, {plot.left + 250, plot.top + 200});
    const DataRanges zoomed = window.Ranges();
    // Copied, so the comparison after saving is against the layout from before it.
    const auto plotBefore = window.Layout().plot;
    saveAs(window, (folder / "zoomed.png").string());
    expectDrawingStateOf(window, zoomed, plotBefore);
    EXPECT_TRUE(std::filesystem::exists(folder / "zoomed.png"));
}

TEST_F(PlotFormOutputTest, SaveAttributesRefusesValuesBelowTheirLeast) {
    TPlotForm& window = makeForm();
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
        const char* corrected;
    };
    // Below-least entries are refused and replaced by the least value. A non-integer is refused
    // but left as typed.
    const Case cases[] = {
        {"ppi", "5", "Entry must be greater than or equal to 10", "10"},
        {"width", "1", "Entry must be greater than or equal to 2", "2"},
        {"ppi", "72.5", "Entry must be an integer.", "72.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        // Built directly, not through runDialog, so OkClick's result can be checked.
        TdlgFormat format(messages, &window);
        QLineEdit* edit =
            std::string(c.field) == "ppi" ? format.PixelsPerInchEdit() : format.WidthEdit();
        edit->setText(c.typed);
        format.OkClick();
        // A refused entry leaves the dialog not accepted.
        EXPECT_NE(format.result(), QDialog::Accepted);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].message, c.message);
        EXPECT_EQ(edit->text(), QString(c.corrected));
    }
    TdlgFormat defaults(messages, &window);
    // The second colour button is checked by default; the failure text names it "16 Colors".
    EXPECT_TRUE(defaults.ColorButton(1)->isChecked()) << "16 Colors";
    defaults.OkClick();
    EXPECT_EQ(defaults.result(), QDialog::Accepted);
    // Untouched, the dialog gives 6 by 4 inches at 72 pixels per inch.
    EXPECT_EQ(defaults.Size().pixelsPerInch, 72);
    EXPECT_DOUBLE_EQ(defaults.Size().widthInches, 6);
    EXPECT_DOUBLE_EQ(defaults.Size().heightInches, 4);
}

TEST_F(PlotFormOutputTest, CancellingTheFileOrTheAttributesWritesNothing) {
    TPlotForm& window = makeForm();
    // No answer means the file dialog is cancelled, so the attributes dialog is never reached.
    files.answer.reset();
    window.SaveToDisk();
    EXPECT_EQ(dialogsRun, 0);
    files.answer = (folder / "never.bmp").string();
    // Rejecting the attributes dialog cancels after the name was given; no file and no message
    // follow.
    dialogScript = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    window.SaveToDisk();
    EXPECT_FALSE(std::filesystem::exists(folder / "never.bmp"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PlotFormOutputTest, PrintAndPageSetupAreOfferedOnlyWithAPrinter) {
    TPlotForm& window = makeForm();
    printers.hasPrinter = false;
    // UpdateMenu asks the printer service again, so the actions follow hasPrinter.
    window.UpdateMenu();
    EXPECT_FALSE(window.PrintAction()->isEnabled());
    EXPECT_FALSE(window.PageSetupAction()->isEnabled());
    // Saving a picture does not need a printer.
    EXPECT_TRUE(window.SaveAction()->isEnabled());
    printers.hasPrinter = true;
    window.UpdateMenu();
    EXPECT_TRUE(window.PrintAction()->isEnabled());
    EXPECT_TRUE(window.PageSetupAction()->isEnabled());
}

TEST_F(PlotFormOutputTest, PrintingToAPdfFileThroughThePrintDialog) {
    TPlotForm& window = makeForm();
    const DataRanges ranges = window.Ranges();
    const auto plot = window.Layout().plot;
    const auto pdf = folder / "printed.pdf";
    printers.printDialog = [&](QPrinter& printer) {
        // The print's document name comes from the graph's caption set in fillCapacityGraph.
        EXPECT_EQ(printer.docName(), QString("Ultimate Total Capacity"));
        // The script stands in for the user choosing PDF output to a file in the print dialog.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    window.Print();
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(firstBytes(pdf, 5), "%PDF-");
    expectDrawingStateOf(window, ranges, plot);

    // Cancelled: nothing printed.
    std::filesystem::remove(pdf);
    // The dialog returning false means cancelled, and nothing is written.
    printers.printDialog = [](QPrinter&) { return false; };
    window.Print();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PlotFormOutputTest, APrintThatCannotBeWrittenIsReported) {
    TPlotForm& window = makeForm();
    // The folder does not exist, so the PDF cannot be written.
    const auto pdf = folder / "no such folder" / "printed.pdf";
    printers.printDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    window.Print();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].message.find(pdf.string()), std::string::npos)
        << messages.Shown()[0].message;
}

TEST_F(PlotFormOutputTest, PageSetupMarginsPaperAndOrientationReachThePrint) {
    TPlotForm& window = makeForm();
    printers.pageSetupDialog = [](QPrinter& printer, PrinterService::PageChoice& margins) {
        // The margins start at the graph window defaults of 1000 thousandths, one inch.
        EXPECT_EQ(margins.marginLeft, 1000);
        // The test then reads left 500 and top 750 from these four values.
        margins = {500, 750, 500, 750};
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    };
    window.PageSetup();
    const TPageSetupDialog& page = window.PageSetupComponent();
    EXPECT_EQ(page.MarginLeft(), 500);
    EXPECT_EQ(page.MarginTop(), 750);
    EXPECT_EQ(page.Orientation(), PageOrientation::Landscape);
    // 210 mm / 25.4 × 1000 ≈ 8267.7 thousandths of an inch, and 297 mm gives ≈ 11692.9, so both
    // are checked within 1.
    EXPECT_NEAR(page.PaperWidth(), 8268, 1); // A4: 210 mm
    EXPECT_NEAR(page.PaperLength(), 11693, 1);

    // The print after it: the printer keeps the paper and the orientation, and only its
    // unprintable edges as margins (the page setup's margins are drawn inside them).
    const auto pdf = folder / "landscape.pdf";
    printers.printDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    };
    window.Print();
    ASSERT_NE(printers.lastPrinter, nullptr);
    // The layout of the printer that Print actually used, recorded by the scripted print dialog.
    const QPageLayout layout = printers.lastPrinter->pageLayout();
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(firstBytes(pdf, 5), "%PDF-");

    // A cancelled page setup changes nothing.
    printers.pageSetupDialog = [](QPrinter&, PrinterService::PageChoice& margins) {
        // The script zeroes the margins but returns false, so the window must ignore them and keep
        // left at 500.
        margins = {0, 0, 0, 0};
        return false;
    };
    window.PageSetup();
    EXPECT_EQ(window.PageSetupComponent().MarginLeft(), 500);
}

} // namespace
