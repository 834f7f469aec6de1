#pragma once

#include <optional>
#include <string>

class FaceCanvas;

// Where the blocks of the duplex mailing page stand, inches from the page's top-left.
struct MailingPlaces {
    double payerLeft = 0.8;
    double payerTop = 0.3;
    double recipientLeft = 0.8;
    double recipientTop = 2.1;
};

// The address blocks of one record, lines separated by CR LF.
struct MailingAddresses {
    std::string payer;
    std::string recipient;
};

// The address side of a duplex sheet, for paper and PDF alike: the payer's return address,
// "Return Service Requested" and the recipient's address under it, at 10 points. Without a
// record the page stays blank: an endorsement with no address on it is no letter, and another
// record's address would be a wrong one.
void DrawMailingPage(FaceCanvas& canvas, const MailingPlaces& at,
                     const std::optional<MailingAddresses>& addresses);
