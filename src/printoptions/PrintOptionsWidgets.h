#pragma once

#include <QString>

#include <string>

class QLineEdit;
class QListWidget;

// The print-options utilities on the dialogs' own controls.

// Selects the copy row of a mode text ("B" or "simplex", "duplex", "1096"); a list without that
// row is left without a selection.
void SelectCopyListEntry(QListWidget* copyList, const std::string& mode);

// An offset box's words for a message: its label without the " =" ("top 1" of "top 1 =").
QString OffsetCaption(const char* label);

// Offsets files (full paths): each line into its edit, an empty text for a missing line.
void LoadOffsetFile2(const QString& path, QLineEdit* edit1, QLineEdit* edit2);
void LoadOffsetFile3(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3);
void LoadOffsetFile4(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3,
                     QLineEdit* edit4);
// Each edit's text as one line, the file replaced; false with the reason when it could not be.
bool SaveOffsetFile2(const QString& path, QLineEdit* edit1, QLineEdit* edit2,
                     QString* error = nullptr);
bool SaveOffsetFile3(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3,
                     QString* error = nullptr);
bool SaveOffsetFile4(const QString& path, QLineEdit* edit1, QLineEdit* edit2, QLineEdit* edit3,
                     QLineEdit* edit4, QString* error = nullptr);
