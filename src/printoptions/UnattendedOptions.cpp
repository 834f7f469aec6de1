#include "printoptions/UnattendedOptions.h"

#include "platform/Ui.h"
#include "print/PrintTableTexts.h"
#include "printoptions/PrintOptionsModel.h"

int Form1096TableRows(const PrintOptionsFormDef& form, int row, const std::vector<int>& leftOut) {
    if (row < 0 || row >= static_cast<int>(form.rows.size()) ||
        form.rows[static_cast<size_t>(row)].pages != PageRule::Form1096)
        return 0;
    return GetPrintTableRowCount(form.formName, leftOut);
}

void SaveOffsetsOrSay(const PrintOptionsFormDef& form, const std::vector<std::string>& texts) {
    QString error;
    if (!WriteOffsetLines(QString::fromLatin1(form.offsetsFile), texts, &error))
        platform::ShowError(QStringLiteral("The offsets could not be saved: ") + error);
}

bool ComputeUnattendedOptions(const PrintOptionsFormDef& form, const std::string& copyRequest,
                              PrintRunSettings* run, const std::vector<int>& asked,
                              const std::optional<std::vector<int>>& chosen) {
    // A record marked void gets no copy, whoever runs the print.
    const std::vector<int> leftOut = RowsLeftOut(form.form, asked);
    PrintOptionsInput input;
    input.row = SelectCopyListIndex(form, copyRequest);
    input.yearIndex = DefaultYearIndex(form);
    // One text per offset the form has, as its edits hold them.
    input.offsetTexts = LoadOffsetTexts(form);
    input.offsetTexts.resize(form.offsets.size());
    input.records = FillPrintListFromRecords(form.form, form.recordColumn);
    if (chosen)
        CheckListItemsOnly(input.records, *chosen);
    else
        CheckAllListItems(input.records);
    LeaveOutListItems(input.records, leftOut);
    input.printTableRows = Form1096TableRows(form, input.row, leftOut);
    PrintRunSettings results;
    if (!ComputeResults(form, input, &results)) {
        platform::ShowError(EveryRowLeftOut(input.records, leftOut) ? EveryRecordVoidMessage()
                                                                    : NothingCheckedMessage(),
                            QStringLiteral("Print Options"));
        return false;
    }
    if (form.okWritesOffsets)
        SaveOffsetsOrSay(form, input.offsetTexts);
    results.leftOut = leftOut;
    *run = std::move(results);
    return true;
}
