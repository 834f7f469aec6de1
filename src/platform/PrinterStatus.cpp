#include "platform/PrinterStatus.h"

#include <QStringList>

#include <algorithm>

#if defined(PW_HAVE_CUPS)
#include <cups/cups.h>
#endif

namespace platform {

#if defined(PW_HAVE_CUPS)

namespace {

// CUPS lists state reasons as keywords ("paused", "media-jam-error"); "none" means no reason.
QString ReadableReasons(const char* reasons) {
    QString text = QString::fromUtf8(reasons ? reasons : "").trimmed();
    if (text == QLatin1String("none"))
        return QString();
    QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& part : parts) {
        part = part.trimmed();
        for (const char* suffix : {"-error", "-warning", "-report"})
            if (part.endsWith(QLatin1String(suffix)))
                part.chop(static_cast<int>(qstrlen(suffix)));
        part.replace(QLatin1Char('-'), QLatin1Char(' '));
    }
    parts.removeAll(QStringLiteral("none"));
    return parts.join(QStringLiteral(", "));
}

} // namespace

PrinterStatus QueryPrinterStatus(const QString& printerName) {
    PrinterStatus status;
    if (printerName.isEmpty())
        return status;
    // Asked of the scheduler itself: the list of destinations may hold an older state.
    char uri[HTTP_MAX_URI];
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                         "/printers/%s", printerName.toUtf8().constData()) != HTTP_URI_STATUS_OK)
        return status;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message",
                                         "printer-state-reasons", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4,
                  nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return status;
    if (ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        status.known = true;
        if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            status.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t* accepting =
                ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            status.accepting = ippGetBoolean(accepting, 0) != 0;
        QString message;
        if (ipp_attribute_t* text = ippFindAttribute(response, "printer-state-message",
                                                     IPP_TAG_TEXT))
            message = QString::fromUtf8(ippGetString(text, 0, nullptr)).trimmed();
        QStringList keywords;
        if (ipp_attribute_t* reasons = ippFindAttribute(response, "printer-state-reasons",
                                                        IPP_TAG_KEYWORD))
            for (int i = 0; i < ippGetCount(reasons); ++i)
                keywords << QString::fromUtf8(ippGetString(reasons, i, nullptr));
        status.reason = message.isEmpty()
                            ? ReadableReasons(keywords.join(QLatin1Char(',')).toUtf8().constData())
                            : message;
    }
    ippDelete(response);
    return status;
}

bool PrintSystemListsJobs() {
    return true;
}

std::optional<std::vector<PrintJob>> QueryPrintJobs(const QString& printerName) {
    if (printerName.isEmpty())
        return std::nullopt;
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, printerName.toUtf8().constData(), 1,
                                   CUPS_WHICHJOBS_ALL);
    if (count < 0)
        return std::nullopt;
    std::vector<PrintJob> jobs;
    for (int i = 0; i < count; ++i)
        jobs.push_back({list[i].id, QString::fromUtf8(list[i].title ? list[i].title : ""),
                        list[i].state >= IPP_JSTATE_CANCELED});
    cupsFreeJobs(count, list);
    std::sort(jobs.begin(), jobs.end(),
              [](const PrintJob& a, const PrintJob& b) { return a.id < b.id; });
    return jobs;
}

bool CancelPrintJob(const QString& printerName, int jobId) {
    return cupsCancelJob2(CUPS_HTTP_DEFAULT, printerName.toUtf8().constData(), jobId, 0) ==
           IPP_STATUS_OK;
}

#else

PrinterStatus QueryPrinterStatus(const QString&) {
    return {};
}

bool PrintSystemListsJobs() {
    return false;
}

std::optional<std::vector<PrintJob>> QueryPrintJobs(const QString&) {
    return std::nullopt;
}

bool CancelPrintJob(const QString&, int) {
    return false;
}

#endif

} // namespace platform
