#include "forms/FormPrint.h"

#include "formview/CommandIds.h"
#include "forms/FormTraits.h"
#include "forms/ModalRunner.h"
#include "pdf/PdfFormFrame.h"
#include "printoptions/ChoosePrintOptions.h"
#include "printoptions/PrintOptionsModel.h"
#include "printoptions/PrintNotices.h"
#include "printoptions/PrintService.h"

namespace forms {

void PrintFormPages(QWidget* view, const std::string& printForm, bool preview,
                    const std::function<PdfInstead(const PrintChoices&)>& pdfInstead) {
    PrintChoices choices;
    if (!ChoosePrintOptions(printForm, false, std::string(), view, &choices, forms::RunModal))
        return;
    const PdfInstead instead = pdfInstead ? pdfInstead(choices) : PdfInstead{};
    if (preview)
        CPrintService::Instance().Preview(choices, view, instead);
    else
        CPrintService::Instance().Print(choices, view, true, instead);
}

QString PrintRefusal(const RecordViewTraits& traits) {
    if (FindPrintOptionsForm(traits.formCode))
        return QString();
    return QStringLiteral("Form %1 cannot be printed by this version of the program.")
        .arg(QLatin1String(traits.formName));
}

QString CopyBRefusal(const RecordViewTraits& traits) {
    const QString form = QLatin1String(traits.formName);
    if (!FindPdfFormLayout(traits.formCode))
        return QStringLiteral("No PDF document was made: form %1 has no PDF layout.").arg(form);
    if (!FindPrintOptionsForm(traits.formCode))
        return QStringLiteral("No PDF document was made: form %1 has no print options in this "
                              "version of the program.")
            .arg(form);
    return QString();
}

void PrintFromWelcome(QWidget* view) {
    CPrintNotice notice(nullptr);
    forms::RunModal(notice);
    // Closed without a choice: nothing to print.
    const std::string form = notice.ChosenForm().toStdString();
    if (!form.empty())
        PrintFormPages(view, form, false);
}

bool IsPrintCommand(int id) {
    return id == cmd::kFilePrint || id == cmd::kFilePrintDirect || IsPreviewCommand(id);
}

bool IsPreviewCommand(int id) {
    return id == cmd::kFilePrintPreview;
}

} // namespace forms
