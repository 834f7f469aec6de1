#include "formdefs/face/MailingPage.h"

#include "formdefs/face/FaceCanvas.h"

void DrawMailingPage(FaceCanvas& canvas, const MailingPlaces& at,
                     const std::optional<MailingAddresses>& addresses) {
    if (!addresses)
        return;
    constexpr float kSize = 10;
    canvas.LetterText(at.payerTop, at.payerLeft, kSize, false, addresses->payer);
    canvas.LetterText(at.recipientTop - 0.2, at.recipientLeft, kSize, true,
                      "Return Service Requested");
    canvas.LetterText(at.recipientTop, at.recipientLeft, kSize, false, addresses->recipient);
}
