// The PDF printer's route: the settings file it reads, the encrypted file it leaves and the
// passwords it forgets. Built with AddressSanitizer where the compiler has it, with the driver's
// own source, because qpdf keeps pointers the driver hands it.
#include "pdf/PdfPrinterDriver.h"

#include "../support/TestSupport.h"
#include "PdfTestSupport.h"
#include "platform/Paths.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using platform::JoinPath;
using testing_support::ReadAll;

TEST(PdfPrinterDriver, PrintsEncryptedWithTheJobsPasswordsAndForgetsThem) {
    const QString folder = testing_support::NewTempFolder(QStringLiteral("pdf995"));
    const QString output = JoinPath(folder, QStringLiteral("printed.pdf"));
    const QString ini = JoinPath(folder, QStringLiteral("pdf995.ini"));
    EXPECT_EQ(Pdf995OwnerPassword(), QStringLiteral("740913058471936"));
    const std::string conversion = "Conversion Parameters=-sDEVICE=pdfwrite -q -sOwnerPassword=" +
                                   Pdf995OwnerPassword().toStdString() +
                                   " -sUserPassword=6789 -dEncryptionR=3 "
                                   "-dKeyLength=128 -dPermissions=-4";
    testing_support::WriteAll(
        ini, QByteArray("[Parameters]\r\nInstall=1\r\n") + QByteArray::fromStdString(conversion) +
                 "\r\nOutput File=" + output.toUtf8() + "\r\nAutolaunch=0\r\n");
    QString error;
    ASSERT_TRUE(PrintToPdf995(
        ini, 2,
        [](QPainter& painter, int page) {
            painter.setFont(QFont(QStringLiteral("Helvetica"), 12));
            painter.drawText(QPointF(720, 720), QStringLiteral("Printed page %1").arg(page + 1));
        },
        &error))
        << error.toStdString();
    EXPECT_TRUE(pdf_test::ReadPdf(output).locked);
    const auto pdf = pdf_test::ReadPdf(output, "6789");
    ASSERT_FALSE(pdf.locked);
    EXPECT_EQ(pdf.pageCount, 2);
    EXPECT_NE(pdf_test::PageText(pdf, 1).find("Printed page 2"), std::string::npos);
    EXPECT_EQ(pdf_test::QpdfCheck(output, "6789"), 0);
    pdf_test::SaveArtifacts(output, QStringLiteral("pdf-printer-encrypted"), "6789");

    const QByteArray after = ReadAll(ini);
    EXPECT_FALSE(after.contains("740913058471936"));
    EXPECT_FALSE(after.contains("6789"));
    EXPECT_TRUE(after.contains("-sOwnerPassword= -sUserPassword= -dEncryptionR=3"));
    EXPECT_EQ(ReadPdf995Settings(ini).outputPath, output);
}

TEST(PdfPrinterDriver, SettingsWithoutOutputFileFail) {
    const QString ini = JoinPath(testing_support::NewTempFolder(QStringLiteral("pdf995")),
                                 QStringLiteral("pdf995.ini"));
    testing_support::WriteAll(ini, "[Parameters]\r\n");
    QString error;
    EXPECT_FALSE(PrintToPdf995(
        ini, 1, [](QPainter&, int) {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
