/*
 * Builds one JSON object with the caption texts in the language asked for. The buttons come from
 * the edition table, filtered by the current product, the pair names from the pairs' source and
 * target languages, and the rest from the interface texts.
 */
#include "plugin-server/ext_captions.h"

#include "foundation/encodings/language_names.h"
#include "foundation/io/stored_text.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "installation/edition_tables.h"
#include "installation/install_routines.h"

#include <QJsonArray>

namespace wf {

QJsonObject ExtCaptions(int language) {
    QJsonArray buttons;
    // The button table's rows: German to English, English to German, options.
    const int buttonPairs[] = {13, 14, 0};
    std::size_t index = 0;
    for (const TPlugInIEData& row : EditionTables().IEButtons) {
        // The index moves on only for rows that are taken, so pairs go by position among those: if
        // the first row is not in this edition, the second one gets 13. The bound check drops a
        // fourth matching row, which would otherwise read past the three pairs.
        if (!InEditionSet(row.Editions, CurrentProductId()) || index >= std::size(buttonPairs)) continue;
        buttons.append(QJsonObject{{QStringLiteral("pair"), buttonPairs[index++]},
                                   {QStringLiteral("text"), PickLanguageText(row.ButtonTexts, language)}});
    }
    QJsonArray pairs;
    for (int pair : MailAddInPairs)
        pairs.append(QJsonObject{
            {QStringLiteral("pair"), pair},
            {QStringLiteral("name"),
             FormatLanguagePairName(PairSourceLanguage(pair), PairTargetLanguage(pair), language)}});
    return QJsonObject{
        {QStringLiteral("language"), language},
        {QStringLiteral("buttons"), buttons},
        {QStringLiteral("translate"), GetGuiText(language, TGuiText::TranslateMessage)},
        {QStringLiteral("direction"), GetGuiText(language, TGuiText::Direction)},
        {QStringLiteral("options"), GetGuiText(language, TGuiText::TranslationOptions)},
        // The text's escaped line breaks become real ones.
        {QStringLiteral("failure"), UnescapeLineBreaks(GetGuiText(language, TGuiText::MailFailure))},
        {QStringLiteral("pairs"), pairs},
    };
}

} // namespace wf
