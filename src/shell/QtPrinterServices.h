#pragma once
// The real printing system: Qt Print Support. Prints go to the system's
// default (CUPS) printer, or into a PDF file when no printer is installed.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "shell/PrinterServices.h"

class QFont;
class QPrinter;
class QWidget;

namespace shell {

class QtPrinterServices : public PrinterServices {
 public:
  // Asks for the PDF file a print goes to; no value when cancelled. The
  // default shows the system's save-file dialog.
  using PdfFileQuestion = std::function<std::optional<QString>(const QString& suggested)>;

  explicit QtPrinterServices(PdfFileQuestion askForPdfFile = {});
  ~QtPrinterServices() override;

  // From now on prints go into this PDF file, without asking.
  void printToPdfFile(const QString& path);
  bool printsToPdf() const;
  QPrinter& printer() { return *printer_; }

  double printableWidth() override;
  double printableHeight() override;
  double textWidth(const std::string& text, const core::PrintFont& font) override;
  double textHeight(const std::string& text, const core::PrintFont& font) override;

  std::optional<PrintFontChoice> choosePrinterFont(const PrintFontChoice& initial) override;
  bool pageSetup() override;
  std::string printerFontName(const std::string& wanted) override;
  bool prepareOutput() override;
  bool printJob(const std::vector<core::PrintPage>& pages, int copy) override;
  std::string destination() override;

  // The Qt font a print font stands for.
  static QFont qtFont(const core::PrintFont& font);

 private:
  QString pdfFileForCopy(int copy) const;

  std::unique_ptr<QPrinter> printer_;
  PdfFileQuestion askForPdfFile_;
  QString pdfFile_;
  bool pdfFileFixed_ = false;
};

// The copy-numbered file of a print to PDF: the first copy is `path`
// itself, later ones "name (copy 2).pdf" and so on beside it.
QString pdfFileForCopy(const QString& path, int copy);

}  // namespace shell
