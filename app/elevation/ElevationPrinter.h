#pragma once
// Where the elevation view prints: one landscape page titled "Soil-Pile Profile". The program
// prints through the system's print dialog; tests print to a PDF file.
#include <QString>

#include <functional>
#include <memory>

class QPaintDevice;
class QPrinter;
class QPdfWriter;
class QWidget;

namespace vorlan::app {

class ElevationPrinter {
public:
    virtual ~ElevationPrinter() = default;
    // Starts a job of one landscape page with the title; the page's device, or null when the
    // user cancelled or the printer cannot be used (then `error` says why, or is empty for a
    // cancel).
    virtual QPaintDevice* BeginLandscapeJob(const QString& title, QString& error) = 0;
    // After the page was painted (the painter has ended): the printer gets back the
    // orientation it had, so later prints keep their own page setup.
    virtual void EndJob() = 0;
};

// The system's printer, chosen in the print dialog (which also offers printing to a PDF file
// on a machine without printers). The printer may be shared with other prints.
class QtElevationPrinter : public ElevationPrinter {
public:
    // Confirms the job on the printer (the print dialog); false cancels it.
    using Confirmation = std::function<bool(QPrinter& printer)>;
    // Without a confirmation the print dialog asks the user.
    QtElevationPrinter(QPrinter& printer, QWidget* dialogParent, Confirmation confirm = {});
    QPaintDevice* BeginLandscapeJob(const QString& title, QString& error) override;
    void EndJob() override;

private:
    QPrinter& printer_;
    QWidget* dialogParent_;
    Confirmation confirm_;
    int savedOrientation_ = -1;
};

// A PDF file written as the printed page.
class PdfElevationPrinter : public ElevationPrinter {
public:
    explicit PdfElevationPrinter(QString fileName);
    ~PdfElevationPrinter() override;
    QPaintDevice* BeginLandscapeJob(const QString& title, QString& error) override;
    void EndJob() override;

    int Jobs() const { return jobs_; }
    QString LastTitle() const { return lastTitle_; }

private:
    QString fileName_;
    std::unique_ptr<QPdfWriter> writer_;
    int jobs_ = 0;
    QString lastTitle_;
};

} // namespace vorlan::app
