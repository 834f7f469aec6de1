// Writes the help pages and sample workbooks of every form into the program's help folder
// at build time, from the same tables the import reads.
#include "import/HelpPages.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <help folder>\n", argv[0]);
        return 2;
    }
    QString error;
    if (!helppages::WriteGeneratedHelp(QDir::cleanPath(QString::fromLocal8Bit(argv[1])), &error)) {
        std::fprintf(stderr, "help pages not written: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
