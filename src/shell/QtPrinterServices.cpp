#include "shell/QtPrinterServices.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "shell/PrinterFontDialog.h"
#include "shell/QtBridge.h"

namespace shell {
namespace {

QStringList linesOf(const std::string& text) {
  return displayText(text).split(QLatin1Char('\n'));
}

QWidget* dialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

std::optional<QString> askWithSaveDialog(const QString& suggested) {
  QString chosen = QFileDialog::getSaveFileName(dialogParent(), "Print to PDF File", suggested, "PDF files (*.pdf)");
  if (chosen.isEmpty()) return std::nullopt;
  if (!chosen.endsWith(".pdf", Qt::CaseInsensitive)) chosen += ".pdf";
  return chosen;
}

}  // namespace

QString pdfFileForCopy(const QString& path, int copy) {
  if (copy <= 1) return path;
  QFileInfo info(path);
  QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
  return info.dir().filePath(QString("%1 (copy %2)%3").arg(info.completeBaseName()).arg(copy).arg(suffix));
}

QtPrinterServices::QtPrinterServices(PdfFileQuestion askForPdfFile)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      askForPdfFile_(askForPdfFile ? std::move(askForPdfFile) : PdfFileQuestion(askWithSaveDialog)) {
  // With no printer installed, prints become PDF files.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setDocName("Quillora");
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  bool haveDocuments = !documents.isEmpty() && QDir(documents).exists();
  pdfFile_ = QDir(haveDocuments ? documents : QDir::homePath()).filePath("Quillora print.pdf");
}

QtPrinterServices::~QtPrinterServices() = default;

void QtPrinterServices::printToPdfFile(const QString& path) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  pdfFile_ = path;
  pdfFileFixed_ = true;
}

bool QtPrinterServices::printsToPdf() const { return printer_->outputFormat() == QPrinter::PdfFormat; }

QFont QtPrinterServices::qtFont(const core::PrintFont& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPointSizeF(font.pointSize > 0 ? font.pointSize : 12);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

double QtPrinterServices::printableWidth() {
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}

double QtPrinterServices::printableHeight() {
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

double QtPrinterServices::textWidth(const std::string& text, const core::PrintFont& font) {
  QFontMetricsF metrics(qtFont(font), printer_.get());
  double widest = 0;
  for (const QString& line : linesOf(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

double QtPrinterServices::textHeight(const std::string& text, const core::PrintFont& font) {
  QFontMetricsF metrics(qtFont(font), printer_.get());
  return static_cast<double>(linesOf(text).size()) * metrics.lineSpacing();
}

std::optional<PrintFontChoice> QtPrinterServices::choosePrinterFont(const PrintFontChoice& initial) {
  PrinterFontDialog dialog(initial, dialogParent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

bool QtPrinterServices::pageSetup() {
  QPageSetupDialog dialog(printer_.get(), dialogParent());
  return dialog.exec() == QDialog::Accepted;
}

std::string QtPrinterServices::printerFontName(const std::string& wanted) {
  QString name = QString::fromStdString(wanted);
  for (const QString& family : QFontDatabase::families()) {
    if (family.compare(name, Qt::CaseInsensitive) == 0) return family.toStdString();
  }
  return QFontInfo(QFont(name)).family().toStdString();
}

bool QtPrinterServices::prepareOutput() {
  if (!printsToPdf() || pdfFileFixed_) return true;
  std::optional<QString> chosen = askForPdfFile_(pdfFile_);
  if (!chosen) return false;
  pdfFile_ = *chosen;
  return true;
}

QString QtPrinterServices::pdfFileForCopy(int copy) const { return shell::pdfFileForCopy(pdfFile_, copy); }

bool QtPrinterServices::printJob(const std::vector<core::PrintPage>& pages, int copy) {
  if (printsToPdf()) printer_->setOutputFileName(pdfFileForCopy(copy));
  QPainter painter;
  if (!painter.begin(printer_.get())) return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !printer_->newPage()) {
      painter.end();
      return false;
    }
    for (const core::PrintLine& line : pages[i].lines) {
      // About a fifth of a millimetre, whatever the printer's resolution.
      painter.setPen(QPen(toQColor(line.color), std::max(1, printer_->resolution() / 120)));
      painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    for (const core::PrintText& text : pages[i].texts) {
      painter.setFont(qtFont(text.font));
      painter.setPen(toQColor(text.color));
      QFontMetricsF metrics(painter.font(), printer_.get());
      painter.drawText(QPointF(text.x, text.y + metrics.ascent()), displayText(text.text));
    }
  }
  return painter.end();
}

std::string QtPrinterServices::destination() {
  if (printsToPdf()) return "the file " + QDir::toNativeSeparators(pdfFile_).toStdString();
  return "the printer " + printer_->printerName().toStdString();
}

PrinterServices& systemPrinter() {
  // Created at first use and kept to the end of the process, so page set-up
  // choices last for the whole session. It is never destroyed: Qt's printer
  // must not outlive the application object, which a static would.
  static QtPrinterServices* printer = new QtPrinterServices;
  return *printer;
}

}  // namespace shell
