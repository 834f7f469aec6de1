#include "printoptions/PrintOptionsWidgets.h"

#include "document/EditBoxText.h"
#include "platform/Win1252.h"
#include "printoptions/PrintOptionsModel.h"

#include <QLineEdit>
#include <QListWidget>

#include <initializer_list>

namespace {

void LoadEdits(const QString& path, std::initializer_list<QLineEdit*> edits) {
    SettingsLineReader reader(path);
    for (QLineEdit* edit : edits)
        edit->setText(platform::FromWin1252(reader.ReadLine()));
}

bool SaveEdits(const QString& path, std::initializer_list<QLineEdit*> edits, QString* error) {
    SettingsLineWriter writer;
    for (const QLineEdit* edit : edits)
        writer.WriteLine(platform::ToWin1252(edit->text()));
    return writer.Save(path, error);
}

} // namespace

QString OffsetCaption(const char* label) {
    QString words = QString::fromLatin1(label).trimmed();
    if (words.endsWith(QLatin1Char('=')))
        words.chop(1);
    return words.trimmed();
}

void SelectCopyListEntry(QListWidget* copyList, const std::string& mode) {
    const int row = SelectCopyListIndex(mode);
    copyList->setCurrentRow(row < copyList->count() ? row : -1);
}

void LoadOffsetFile2(const QString& path, QLineEdit* edit1, QLineEdit* edit2) {
    LoadEdits(path, {edit1, edit2});
}

void LoadOffsetFile3(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3) {
    LoadEdits(path, {edit1, edit2, edit3});
}

void LoadOffsetFile4(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3,
                     QLineEdit* edit4) {
    LoadEdits(path, {edit1, edit2, edit3, edit4});
}

bool SaveOffsetFile2(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QString* error) {
    return SaveEdits(path, {edit1, edit2}, error);
}

bool SaveOffsetFile3(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3,
                     QString* error) {
    return SaveEdits(path, {edit1, edit2, edit3}, error);
}

bool SaveOffsetFile4(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3,
                     QLineEdit* edit4, QString* error) {
    return SaveEdits(path, {edit1, edit2, edit3, edit4}, error);
}
