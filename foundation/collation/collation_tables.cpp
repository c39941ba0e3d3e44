/*
 * Holds the constant data behind the dictionary order and the two functions that choose an
 * accent-folding row. CollationAlphabets and CollationLetters are indexed directly by the language
 * number, but AccentFoldPairs is not: its row must come from SecondaryFoldRow or PrimaryFoldRow,
 * because several languages share rows and some have none. The string views point at literals, so
 * the tables own no memory. Positions inside the strings carry meaning, so inserting or moving a
 * character changes ranks or replacements.
 */
#include "foundation/collation/collation_tables.h"

namespace wf {

// Language numbers 0, 18 and 19 compare by code units and use no table.
const std::array<std::u16string_view, 21> CollationAlphabets = {
    u"",                                                 // 0
    u"0123456789 -AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ",  // 1 Polish
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ",           // 2 English
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ",           // 3 German
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ",           // 4 French
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ",           // 5 Italian
    u"0123456789 -ABCĆDEFGHIJKLŁMNÑOPQRSTUVWXYZ",        // 6 Spanish
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ",           // 7 Portuguese
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ",           // 8 Dutch
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZĂĹÄÖ",       // 9 Swedish
    u"0123456789 -ABVGDEŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂ",     // 10 Russian
    u"0123456789 -ABCDEFGHIJKLMNOÖPQRSTUÜVWXYZŹŻ",       // 11 Hungarian
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ",           // 12 second Italian number
    u" ./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",          // 13 Latin order
    u" ./0123456789AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ", // 14 Polish order
    u"0123456789 -ABCČDEFGHŢIJKLMNOPQRŘSŠTUVWXYZŽ",      // 15 Czech
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖĂĹ",       // 16 Danish
    u"0123456789 -ABCÇDEFGQHÍÝIJKLMNOÖPRSŞTUÜVWXYZ",     // 17 Turkish
    u"",                                                 // 18
    u"",                                                 // 19
    u"0123456789 -Á`?BTΘǦḤḪDÐRZSŠṢḌṬẒ|ʕĠFQKLMNHŦWÚYÍÄ",  // 20 Arabic
};

// Each row repeats the alphabet row of the same language and may add accented letters that have no
// rank of their own. In row 9, É is listed here but is absent from the alphabet; fold row 7 turns
// it into E, which stands at position 17 there. A letter added to only one of the two tables
// therefore changes its treatment.
const std::array<std::u16string_view, 21> CollationLetters = {
    u"",                                                                                     // 0
    u"0123456789 -AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻÁÀÂÄÇČÈÉÊËÌÎÍÏÑÔÖÚŰÙÜÛ",                // 1 Polish
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÄĄĂÅÇĆČÐÈÉÊËĘĚÌÎÍİÏŁÑŃÒÓÔÖŐØŚŠŞßŤŢÙÚŰÜÛÝŽŹŻ", // 2 English
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÄĂĄÇČÈÉÊËĘÌÎÍÏÑŃÓÔÖŚŠÚŰÙÜÛ",                  // 3 German
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÄĂĄÇČÈÉÊËĘÌÎÍÏÑŃÓÔÖŚŠÚŰÙÜÛ",                  // 4 French
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÄĂĄÇČÉÈÊËĘÌÎÍÏÒÓÔŐÖŚŠÚŰÙÜÛ",                  // 5 Italian
    u"0123456789 -ABCĆDEFGHIJKLŁMNÑOPQRSTUVWXYZÀÁÂÄÃĂĄÇČÈÉÊËĘÌÎÍÏÓÔÖŚŠÚŰÙÜÛ",                // 6 Spanish
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÄÂÃĂÇČÉÊÌÍÑŃÓÔÕŐŚŠÚÜÛ",                        // 7 Portuguese
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÄĂĄÇČÈÉÊËĘÌÎÍÏÑŃÓÔÖŚŠÚŰÙÜÛ",                  // 8 Dutch
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZĂĹÄÖÉŠ",                                         // 9 Swedish
    u"0123456789 -ABVGDEËŽZIJKLMNOPRSTUFHCČŠŞ$Y'ĚŰÂÁÄËÉĘÓÍÚÝÜ",                              // 10 Russian
    u"0123456789 -ABCDEFGHIJKLMNOÖPQRSTUÜVWXYZŹŻÁÉÍÓŐÚŰÛ",                                   // 11 Hungarian
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÄĂĄÇČÈĆÉÊËĘÌÍÎÏÒÓÔŐÖŚŠÙÚŰÜÛ", // 12 second Italian number
    u" ./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÁÀÂÄÇÈÉÊËÌÎÍÏÓÔÖÚŰÙÜÛ",         // 13 Latin order
    u" ./0123456789AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ",                     // 14 Polish order
    u"0123456789 -ABCČDEFGHŢIJKLMNOPQRŘSŠTUVWXYZŽÁĎÉĚÍŇÓŤÚŮÝ",               // 15 Czech
    u"0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖĂĹÉ",                          // 16 Danish
    u"0123456789 -ABCÇDEFGQHÍÝIJKLMNOÖPRSŞTUÜVWXYZÂÎŰ",                      // 17 Turkish
    u"",                                                                     // 18
    u"",                                                                     // 19
    u"0123456789 -Á`?BTΘǦḤḪDÐRZSŠṢḌṬẒ|ʕĠFQKLMNHŦWÚYÍÄÃṮJXḎ",                 // 20 Arabic
};

// Both strings of a row must stay aligned position by position. In row 0, ß is a single entry that
// gives s, so the upper and lower case pairs after it start one place later in both strings. Rows
// 5, 7, 9 and 10 hold the same pairs as rows 16, 17, 19 and 20, so an edit to one of them does not
// reach its twin. Row 11 lists lower-case letters only; a capital J finds no match in it.
const std::array<TAccentFoldPair, 21> AccentFoldPairs = {{
    {u"ÀàÁáÂâÄäĄąĂăÅåÇçĆćČčÐðÈèÉéÊêËëĘęĚěÌìÎîÍíİİÏïŁłÑñŃńÒòÓóÔôÖöŐőØøŚśŠšŞşßŤťŢţÙùÚúŰűÜüÛûÝýŽžŹźŻż",
     u"AaAaAaAaAaAaAaCcCcCcDdEeEeEeEeEeEeIiIiIiIiIiLlNnNnOoOoOoOoOoOoSsSsSssTtTtUuUuUuUuUuYyZzZzZz"}, // 0
    {u"ÀàÁáÂâÄäĄąĂăÇçČčÈèÉéÊêËëĘęÌìÎîÍíÏïŃńÒòÓóÔôÖöŐőŚśŠšÙùÚúŰűÜüÛûŽž",
     u"AaAaAaAaAaAaCcCcEeEeEeEeEeIiIiIiIiNnOoOoOoOoOoSsSsUuUuUuUuUuZz"}, // 1
    {u"ÀàÁáÂâÄäĄąĂăĆćÇçČčÉéÈèÊêËëĘęÌìÎîÍíÏïÒòÓóÔôÖöŐőŚśŠšÚúŰűÙùÜüÛû",
     u"AaAaAaAaAaAaCcCcČčEeEeEeEeEeIiIiIiIiOoOoOoOoOoSsSsUuUuUuUuUu"}, // 2
    {u"ÀàÁáÂâÄäĄąĆćÇçČčÈèÉéÊêËëĘęÌìÎîÍíÏïÒòÓóÔôÖöŐőÚúŰűÙùÜüÛû",
     u"AaAaAaAaAaCcCcCcEeEeEeEeEeIiIiIiIiOoOoOoOoOoUuUuUuUuUu"}, // 3
    {u"ËëÁáÄäÉéĘęÓóÍíÚúÜüÝý", u"EeAaÂâEeĚěOoIiUuŰűYy"},          // 4
    {u"ÁáÉéÍíÓóŐőÚúŰűÛû", u"AaEeIiOoÖöUuÜüUu"},                  // 5
    {u"ÀÁÂÄÇČÈÉÊËÌÎÍÏÒÔÖŐÑÙÚŰÜÛàáâäçčèéêëìîíïòôöőñùúűüû",
     u"AAAACCEEEEIIIIOOOONUUUUUaaaacceeeeiiidoooonuuuuu"},                                          // 6
    {u"ÉéŠš", u"EeSs"},                                                                             // 7
    {u"ÁáÂâãÃÀàÄäÇçĆćČčÉéÊêÍíÌìÓóÔôõÕŚśŠšÚúÛûÜü", u"AaAaAaAaAaCcCcCcEeEeIiIiOoOoOoSsSsUuUuUu"},     // 8
    {u"ÁáĎďÉéĚěÍíŇňÓóŤťÚúŮůÝý", u"AaDdEeEeIiNnOoTtUuUuYy"},                                         // 9
    {u"ÂâÎîŰű", u"AaIiUu"},                                                                         // 10
    {u"ãṯjxḏ", u"`θǧḫð"},                                                                           // 11
    {u"ÁáÀàÂâĄąĂăÇçČčÈèÉéÊêËëÌìÎîÍíÏïÔôÖöŰűÙùÜüÛû", u"AaAaAaAaAaCcCcEeEeEeEeIiIiIiIiOoOoUuUuUuUu"}, // 12
    {u"ÀàÁáÂâÄäĄąĂăĆćÇçČčÉéÈèÊêËëÌìÎîÍíÏïÒòÓóÔôÖöŐőÚúŰűÙùÜüÛû",
     u"AaAaAaAaAaAaCcCcCcEeEeEeEeIiIiIiIiOoOoOoOoOoUuUuUuUuUu"},                // 13
    {u"ÄäÖöÜü", u"AaOoUu"},                                                     // 14
    {u"ÁáÉéÍíÑñÓóÚúÜüÛû", u"AaEeIiNnOoUuUuUu"},                                 // 15
    {u"ÁáÉéÍíÓóŐőÚúŰűÛû", u"AaEeIiOoÖöUuÜüUu"},                                 // 16
    {u"ÉéŠš", u"EeSs"},                                                         // 17
    {u"ÁáÂâãÃÀàÄäÇçÉéÊêÍíÌìÓóÔôõÕÚúÛûÜü", u"AaAaAaAaAaCcEeEeIiIiOoOoOoUuUuUu"}, // 18
    {u"ÁáĎďÉéĚěÍíŇňÓóŤťÚúŮůÝý", u"AaDdEeEeIiNnOoTtUuUuYy"},                     // 19
    {u"ÂâÎîŰű", u"AaIiUu"},                                                     // 20
}};

// Applied in this order; "dzs" precedes "dz" so that a dzs is marked once.
const std::array<THunDigraphMark, 27> HungarianDigraphMarks = {{
    {u"cs", u"cź"},  {u"Cs", u"Cź"},  {u"CS", u"CŹ"},  //
    {u"dzs", u"dż"}, {u"Dzs", u"Dż"}, {u"DZS", u"DŻ"}, //
    {u"dz", u"dź"},  {u"Dz", u"Dź"},  {u"DZ", u"DŹ"},  //
    {u"gy", u"gź"},  {u"Gy", u"Gź"},  {u"GY", u"GŹ"},  //
    {u"ly", u"lź"},  {u"Ly", u"Lź"},  {u"LY", u"LŹ"},  //
    {u"ny", u"nź"},  {u"Ny", u"Nź"},  {u"NY", u"NŹ"},  //
    {u"sz", u"sź"},  {u"Sz", u"Sź"},  {u"SZ", u"SŹ"},  //
    {u"ty", u"tź"},  {u"Ty", u"Tź"},  {u"TY", u"TŹ"},  //
    {u"zs", u"zź"},  {u"Zs", u"Zź"},  {u"ZS", u"ZŹ"},  //
}};

// Values stand in the order pattern, replacement, step, deleteCount, advance, onlyAtStart; "ccs"
// has the replacement "s", step 2, nothing to delete and advance 3. "ddzs" stands before "ddz"
// because it begins with it, and a scan from the top would otherwise meet the shorter pattern
// first. The last row is the only one that deletes a character and is limited to the start.
const std::array<THunSortZamienAlt, 10> HungarianGeminates = {{
    {u"ccs", u"s", 2, 0, 3, false},
    {u"ddzs", u"zs", 2, 0, 5, false},
    {u"ddz", u"z", 2, 0, 3, false},
    {u"ggy", u"y", 2, 0, 3, false},
    {u"lly", u"y", 2, 0, 3, false},
    {u"nny", u"y", 2, 0, 3, false},
    {u"ssz", u"z", 2, 0, 3, false},
    {u"tty", u"y", 2, 0, 3, false},
    {u"zs", u"sz", 2, 0, 3, false},
    {u"nyl", u"z", 2, 1, 2, true},
}};

// Gives a row from 0 to 11, or -1 for numbers such as 0, 14, 18 and 19. The caller must test for
// -1 before indexing AccentFoldPairs, since a negative index converts to a huge unsigned one.
int SecondaryFoldRow(int languageNumber) {
    switch (languageNumber) {
    case 2:
    case 3:
    case 4:
    case 8:
    // Five language numbers share row 0, so a change to that row reorders all of them.
    case 13: return 0;
    case 6: return 1;
    case 5: return 2;
    // The two Italian numbers are not interchangeable: row 2 maps Č to itself, while row 3 maps it
    // to C.
    case 12: return 3;
    case 10: return 4;
    case 11: return 5;
    // Row 6 leaves out Polish letters such as Ą and Ó because they have ranks of their own in
    // alphabet 1, where O is 32 and Ó is 33. Folding them would merge letters that Polish keeps
    // apart.
    case 1: return 6;
    case 9:
    case 16: return 7;
    case 7: return 8;
    case 15: return 9;
    case 17: return 10;
    case 20: return 11;
    default: return -1;
    }
}

// Covers fewer languages than SecondaryFoldRow: 3 and 8, for example, have a secondary row but get
// -1 here. A result of -1 therefore says nothing about the other function, and it needs the same
// test before it is used as an index.
int PrimaryFoldRow(int languageNumber) {
    switch (languageNumber) {
    case 2:
    case 4: return 12;
    case 5:
    case 12: return 13;
    // Row 15 folds Ñ to N, whereas the secondary row 1 leaves Ñ alone. Under this row "año" and
    // "ano" become the same letters.
    case 6: return 15;
    case 11: return 16;
    case 9:
    case 16: return 17;
    case 7: return 18;
    case 15: return 19;
    case 17: return 20;
    default: return -1;
    }
}

} // namespace wf
