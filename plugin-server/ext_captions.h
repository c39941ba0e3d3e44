#pragma once

// The captions of the browser and mail extensions, in the plug-ins' interface language, as the member
// "Captions" gives them:
//   {"language": 1, "buttons": [{"pair": 13, "text": "..."}, {"pair": 14, "text": "..."},
//                               {"pair": 0, "text": "..."}],
//    "translate": "Translate message", "direction": "Direction of translation",
//    "options": " Translation options  ", "failure": "An error occured. ...",
//    "pairs": [{"pair": 13, "name": "..."}, {"pair": 14, "name": "..."}]}
// The buttons are the page translator's three (German to English, English to German, options; pair 0
// opens the options); the other texts belong to the mail add-in.

#include <QJsonObject>

namespace wf {

// The mail add-in's pairs, in the order its direction list shows them.
inline constexpr int MailAddInPairs[] = {13, 14};

QJsonObject ExtCaptions(int language);

} // namespace wf
