#pragma once

// The word lists every English rule shares, as "<item><item>" tag lists (tested whole and
// case-sensitively with IsWordInTagList, which allocates nothing for a QStringView list; the long lists
// the rules ask most are TTagList, which answers the same from a hash index).

#include "foundation/text/tag_list.h"

#include <QStringView>

namespace wf::english {

// Auxiliaries and modals, archaic forms included.
inline const TTagList AuxiliaryList{
    u"<am><is><are><was><were><been><have><has><had><do><does><did><will><would><shall><should><can><cannot>"
    u"<could><may><might><used to><dare><must><must2><ought><need><canst><couldest><couldst><darest><darst>"
    u"<didst><doest><dost><doth><hadst><mayest><mayst><mightest><mightst><oughtest><oughtst><shalt><"
    u"shouldest>"
    u"<shouldst><wast><wert><willt><wouldest><wouldst>"};

// Verbs of a change in amount: "rise by 5 per cent" (um), "fall to 2.4 per cent" (auf).
inline constexpr QStringView ChangeVerbs =
    u"<rise><fall><increase><decrease><grow><drop><climb><sink><decline><jump><slip><shrink><cut><reduce><raise>"
    u"<lower><go up><go down><soar><plunge><fall back><rise again>";

// The infinitive markers.
inline constexpr QStringView ToList = u"<to><in order to><in order not to><as to><so as to>";

// Modals and do/will forms (the auxiliaries that govern a plain form).
inline constexpr QStringView ModalDoWillList =
    u"<can><canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><must><"
    u"must2>"
    u"<should><shouldest><shouldst><ought><oughtest><oughtst><dare><darest><darest><used to><need><do><does>"
    u"<doth><doest><dost><did><didst><will><willt><shall><shalt><would><wouldest><wouldst>";

// Forms of "have" that govern a participle.
inline constexpr QStringView HaveList = u"<have><has><had><hadst><had4><having><hast>";

// Words that join coordinated items.
// Verbs of having and needing whose lone noun-or-adjective word after them is the object ("have time").
inline constexpr QStringView HaveOrNeedVerbs = u"<have><need><want><lack>";
inline constexpr QStringView CoordinationList = u"<and><or><,><&>";

// Reflexive pronouns and their pseudo-words.
inline const TTagList ReflexiveList{
    u"<self1><self1V><self2><myself><yourself><thyself><himself><herself><itself><ourselves><yourselves>"
    u"<themselves><oneself>"};

} // namespace wf::english
