#include "app/FunctionsUpdate.h"

#include "document/FunctionsCommon.h"
#include "platform/Ui.h"

#include <QCoreApplication>

const QString kUpdateProgramName = QStringLiteral("Tindlebar.exe");

namespace {
const QString kUpdateFolder = QStringLiteral("https://www.osrand.example/updates/1099/2025/");
}

QStringList UpdateProgramArguments(qint64 processId) {
    return {kUpdateFolder, QStringLiteral("Panelwright.exe"), QStringLiteral("20.03"),
            QString::number(processId)};
}

QString UpdateProgramCommandLine(qint64 processId) {
    return (QStringList{kUpdateProgramName} + UpdateProgramArguments(processId))
        .join(QLatin1Char(' '));
}

bool StartUpdateProgram() {
    const QString program = GetProgramFilePath(kUpdateProgramName);
    if (!FileExists(program))
        return false;
    return platform::Ui().StartDetached(program,
                                        UpdateProgramArguments(QCoreApplication::applicationPid()));
}
