#pragma once

#include "document/RecordTable.h"
#include "formdefs/FormId.h"

#include <QString>

#include <string>
#include <string_view>

class CViewData;
class CDocumentView;

// Files beside the program.
QString GetProgramFilePath(const QString& name);
QString GetProgramFilePathNumbered(const QString& prefix, int number, const QString& suffix);
bool FileExists(const QString& path);
// Length in bytes, -1 when the file cannot be opened.
long long GetFileLength(const QString& path);
// Deletes every "*.txt" file of the folder; single failures are ignored.
void DeleteTextFilesIn(const QString& folder);
// Creates the folder and every missing level above it; true when it exists afterwards.
bool CreateDirectoryPath(const QString& path);
// The file of a help page that comes with the program, by the path the program links to
// ("/software/1099nec.htm"): under the program's help folder (platform::HelpFolder).
QString SupportPageAddress(const QString& path);
// Opens that help page, or tells the user why not (platform::OpenOrTell); a program without its
// help folder says so and opens nothing.
bool OpenSupportPage(const QString& path);

// Text helpers.
int CountDashes(std::string_view text);
int CountDigits(std::string_view text);
std::string FormatTwoDigits(int value);
int CountTextLines(std::string_view text);
// The text without the given blanks at either end; by default white space (blank, tab, CR, LF,
// VT, FF, and the no-break space 0xA0 of Windows-1252 that word processors and web pages put
// between words). The fixed-width fields of the electronic file trim blanks only (kTrimBlank).
inline constexpr std::string_view kTrimWhiteSpace = " \t\r\n\v\f\xA0";
inline constexpr std::string_view kTrimBlank = " ";
std::string TrimText(std::string_view text, std::string_view blanks = kTrimWhiteSpace);
// The same, as a view into `text`.
std::string_view TrimView(std::string_view text, std::string_view blanks = kTrimWhiteSpace);
// A tab in a text typed or pasted into a box, or held by a spreadsheet's cell, as every reading
// takes it: none among the blanks at either end (a value's reading trims white space), a blank
// anywhere else (as the electronic file writes it). A text without a tab comes back as it is.
std::string ReadTabs(std::string text);
QString ReadTabs(QString text);
// The same in place; a text from its first tab at `tab`.
void ReadTabsFrom(std::string& text, size_t tab);
inline void ReadTabsIn(std::string& text) {
    // most cells hold no tab: one memchr and no call
    if (const size_t tab = text.find('\t'); tab != std::string::npos)
        ReadTabsFrom(text, tab);
}
// Whether a stored text has more than one line: a "|", a CR or an LF (TextLines).
bool HasLineBreak(std::string_view text);
// The lines of a stored text, each line break as CR LF: a "|" (the line-break mark a record
// field keeps), a CR LF, a lone CR or a lone LF each end a line. Every output that shows a
// record text splits its lines here.
std::string TextLines(std::string_view text);
// A name as a line of a report shows it: a name of several lines (line breaks, or the bar a
// workbook breaks it with) on one line, " / " between its lines. `scratch` holds it when it is
// not the name as it stands.
const std::string& NameOnOneLine(const std::string& name, std::string& scratch);
// A TIN masked for recipient copies: only the last four of its nine digits show, as
// "XXX-XX-6789", "XX-XXX6789" or "XXXXX6789" after the way it was typed; a TIN of another
// length shows as X's only.
std::string MaskTin(std::string_view tin);

// Record-store accessors, by store or by form of the open document (the form-index forms are
// the store slots of the document file).
CViewData* GetFormViewData(int formIndex);
CViewData* GetFormViewData(FormId form);
int GetStoreRowCount(const CViewData& store);
int GetStoreColumnCount(const CViewData& store);
std::string GetStoreCell(const CViewData& store, int cellIndex);
std::string GetFormStoreText(int formIndex, int itemIndex);
int GetFormStoreInt(int formIndex, int itemIndex);
std::string GetFormStoreText(FormId form, int itemIndex);
int GetFormStoreInt(FormId form, int itemIndex);
std::string GetFormStoreMaskedTin(FormId form, int itemIndex);

// The n-th view (from 1) of the open document, in creation order; null when there is none.
CDocumentView* GetDocumentViewAt(int position);

// The message shown when a form's records do not fit its store.
QString RecordLimitMessage(FormId form);
