#pragma once

// What the plug-in server and its clients say to each other over the automation channel
// (platform/automation_channel.h).
//
// A request names one member of the automation object and may carry a value:
//   {"member": "FFTextIn", "value": "The house."}
// A property that can be read and written ("Direction") is written when the request carries a value and
// read when it carries none (or null). The answer carries a status and the member's value:
//   {"status": "ok", "value": "Das Haus.\r\n"}
// and, with the status "error" or "invalid", a "message" saying why.

#include <QString>

namespace wf {

// The members of the automation object, by name.
namespace ExtMember {
inline constexpr char Direction[] = "Direction";
inline constexpr char Translate[] = "Translate";
inline constexpr char ShowOptions[] = "ShowOptions";
inline constexpr char TestProc[] = "TestProc";
inline constexpr char FFTextIn[] = "FFTextIn";
inline constexpr char FFTextOut[] = "FFTextOut";
inline constexpr char FFInit[] = "FFInit";
inline constexpr char FFFinish[] = "FFFinish";
inline constexpr char FFStop[] = "FFStop";
inline constexpr char FFHTMLTextIn[] = "FFHTMLTextIn";
inline constexpr char FFHTMLTextOut[] = "FFHTMLTextOut";
inline constexpr char ChooseDirection[] = "ChooseDirection";
// The extensions' captions in the plug-ins' interface language (plugin-server/ext_captions.h).
inline constexpr char Captions[] = "Captions";
} // namespace ExtMember

// The fields of requests and answers.
inline constexpr char ExtFieldMember[] = "member";
inline constexpr char ExtFieldValue[] = "value";
inline constexpr char ExtFieldStatus[] = "status";
inline constexpr char ExtFieldMessage[] = "message";
// The fields of the value of "Translate".
inline constexpr char ExtFieldAppId[] = "AppId";
inline constexpr char ExtFieldSelection[] = "Selection";

// What happened to a request.
enum class TExtStatus {
    Ok,            // done
    Refused,       // another request is running, or the member may not run now; nothing happened
    Cancelled,     // the user cancelled the pair dialog or aborted the translation
    Uninitialised, // the server has not been initialised yet; nothing was translated
    Invalid,       // a value, member or pair the server cannot take; nothing happened
    Error,         // the translation failed (the value holds what was translated until then), or the
                   // client could not reach the server
};

// "ok", "refused", "cancelled", "uninitialised", "invalid", "error".
QString ExtStatusName(TExtStatus status);
// The status of a name; false for any other text.
bool ExtStatusOfName(const QString& name, TExtStatus& status);

} // namespace wf
