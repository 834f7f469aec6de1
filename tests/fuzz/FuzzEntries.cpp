#include "fuzz/FuzzEntries.h"

#include "document/FormTables.h"
#include "document/PanelwrightDoc.h"
#include "document/RecordTable.h"
#include "controls/Dib256.h"
#include "controls/DibFormat.h"
#include "fire/FireReview.h"
#include "import/FunctionsImport.h"
#include "import/WorkbookImport.h"
#include "platform/Profile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

namespace {

// The readers take paths: the bytes go to a file of the right extension first.
class TempInput {
public:
    TempInput(const char* extension, const std::uint8_t* data, std::size_t size) {
        m_path = m_dir.filePath(QStringLiteral("input") + QLatin1String(extension));
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QString& Path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A view that loads every form's table, as the record views do after an open.
class TableView final : public CDocumentView {
public:
    explicit TableView(CPanelwrightDoc& doc) : m_doc(doc) {}
    void OnUpdate(int) override {
        for (int form = ToFormIndex(FormId::F1096) + 1; form < kFormCount; ++form) {
            if (const CViewData* store = m_doc.GetViewData(form)) {
                int index = 0;
                RecordTable table;
                LoadRecordTable(*store, index, table, g_formFieldCount[form]);
            }
        }
    }

private:
    CPanelwrightDoc& m_doc;
};

std::string Import(const char* extension, const std::uint8_t* data, std::size_t size) {
    TempInput input(extension, data, size);
    ListWorkbookSheets(input.Path());
    const WorkbookImportResult result = ImportWorkbookRows(FormId::F1099NEC, input.Path(), 0);
    return ImportFailureMessage(result, input.Path(), 0).toStdString();
}

} // namespace

std::string OpenDocumentBytes(const std::uint8_t* data, std::size_t size) {
    TempInput input(".ten", data, size);
    CPanelwrightDoc doc;
    doc.OnNewDocument();
    TableView view(doc);
    doc.AddView(&view);
    QString error;
    QStringList notices;
    if (doc.OpenDocument(input.Path(), &error, &notices))
        error = notices.join(QLatin1Char('\n'));
    doc.RemoveView(&view);
    return error.toStdString();
}

std::string ImportXlsxBytes(const std::uint8_t* data, std::size_t size) {
    return Import(".xlsx", data, size);
}

std::string ImportXlsBytes(const std::uint8_t* data, std::size_t size) {
    return Import(".xls", data, size);
}

std::string ReviewFireBytes(const std::uint8_t* data, std::size_t size) {
    TempInput input(".txt", data, size);
    FireReview review(FormId::F1099NEC, input.Path());
    review.Run();
    const std::string& report = review.GetReportText();
    const std::size_t last = report.rfind("There ");
    return last == std::string::npos ? report : report.substr(last);
}

std::string ReadBitmapBytes(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    DibLayout layout;
    const bool parsed = ParseDib(bytes, &layout, nullptr);
    if (parsed)
        DecodeDib(bytes, layout);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CDIBitmap bitmap;
    if (bitmap.ReadFromFile(buffer)) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        bitmap.WriteToFile(out);
        bitmap.ToImage();
    }
    return parsed ? std::string() : std::string("refused");
}

std::string ReadProfileBytes(const std::uint8_t* data, std::size_t size) {
    QSettings::SettingsMap values;
    platform::ReadProfileFileText(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), values);
    platform::ProfileFileText(values);
    return std::string();
}

Entry EntryNamed(const std::string& name) {
    if (name == "ten")
        return &OpenDocumentBytes;
    if (name == "xlsx")
        return &ImportXlsxBytes;
    if (name == "xls")
        return &ImportXlsBytes;
    if (name == "review")
        return &ReviewFireBytes;
    if (name == "bmp")
        return &ReadBitmapBytes;
    if (name == "profile")
        return &ReadProfileBytes;
    return nullptr;
}

} // namespace fuzz
