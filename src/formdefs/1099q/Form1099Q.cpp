#include "formdefs/FormDefinition.h"
#include "formdefs/FormParts.h"

#include "formdefs/1099q/RecordFields1099Q.h"

namespace {

constexpr FormInfo kInfo{
    .id = FormId::F1099Q,
    .longName = "1099-Q",
    .shortCode = "Q",
    .fireTypeOfReturn = "Q ",
    .code1096 = "31",
    .viewNumber = 37,
    .commandId = 33002,
    .fieldsPerRecord = 27,
    .recordLimit = 50,
};

// "1099-q export.txt": fields 0 to 12, the recipient's state and ZIP, then 13 to 21.
constexpr int kTextExportFields[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 22, 23, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr int kTextExportStateFields[] = {5, 22};

constexpr RecordViewTraits kView = ViewOf<kInfo>({
    .title = "Payments From Qualified Education Programs (Under Sections 529 and 530)",
    .recordListId = 2928,
    .payerCountEditId = 5349,
    .recordCountEditId = 5350,
    .importResultsEditId = 0,
    .titleStaticId = 5679,
    .dropPolicy = DropPolicy::None,
    .hasAddRecord = false,
    .hasCopyB = false,
    .hasHelp = false,
    .hasImportResults = false,
    .hasPayerCountButton = false,
    .hasRecipientCountButton = false,
    .hasImport = false,
    .hasElectronicFiling = false,
    .hasTinMatching = false,
    .keepsRecordsInList = true,
    .textExportFile = "1099-q export.txt",
    .textExportFields = kTextExportFields,
    .textExportStateFields = kTextExportStateFields,
});

constexpr int k1096Reported[] = {layout::f1099q::kBox1};

} // namespace

const FormDefinition& Form1099QDefinition() {
    static const FormDefinition kDefinition{
        .info = kInfo,
        .view = &kView,
        .reported1096 = k1096Reported,
        .shell = {.listed = false, .printNotice = false, .viewCreated = false, .frameName = ""},
        .newRecord = {.payerName = nullptr, .recipientName = nullptr},
    };
    return kDefinition;
}
