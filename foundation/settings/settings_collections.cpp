/*
 * Keeps small settings collections in memory and moves most of them to and from the registry under
 * the user root. Topics and file formats are owned by their lists and addressed by index; the
 * topic list also tracks a current topic that fetching, adding and deleting can change. Numbered
 * entries are read in two ways: topics and their codes run from 0 to the first missing number,
 * while unit conversions follow a stored count. Loaders keep a default or earlier value where a
 * read fails, and savers fold their write results into one bool.
 */
#include "foundation/settings/settings_collections.h"

#include "foundation/product/app_functions.h"
#include "foundation/io/registry_routines.h"

#include <algorithm>

namespace wf {

namespace {

// Numbers follow list positions, so key "A" with n = 2 gives "A\Topic2". Loading and saving both
// build their paths here; changing the pattern would hide lists that are already stored.
QString topicKey(const QString& key, int n) {
    return QStringLiteral("%1\\%2%3").arg(key, QStringLiteral("Topic")).arg(n);
}

} // namespace

// ---- text topics ----

TProfileTekstu::TProfileTekstu() {
    SetChosenCodes(ByteSet().set(0));
}

// Fetching has a side effect: a valid index moves the current topic. An index such as -1 moves
// nothing and returns the earlier current topic, so a non-null result does not prove that the
// index was valid.
TProfilTekstu* TProfileTekstu::GetItem(int index) {
    if (index >= 0 && index < Count()) m_current = m_items[static_cast<std::size_t>(index)].get();
    return m_current;
}

// Each topic lives in its own heap object, so m_current stays valid when the vector grows and
// moves its elements. A code outside 0-255 is kept in Code but gets no bit in Contains.
int TProfileTekstu::Add(const QString& name, int code) {
    auto topic = std::make_unique<TProfilTekstu>();
    topic->Name = name;
    topic->Code = code;
    if (code >= 0 && code < 256) topic->Contains.set(static_cast<std::size_t>(code));
    m_current = topic.get();
    m_items.push_back(std::move(topic));
    return Count() - 1;
}

bool TProfileTekstu::Delete(int index) {
    if (index < 0 || index >= Count()) return false;
    // The code is copied and m_current compared while the topic still exists, because erase
    // destroys it and a kept pointer would dangle.
    const int code = m_items[static_cast<std::size_t>(index)]->Code;
    if (m_current == m_items[static_cast<std::size_t>(index)].get()) m_current = nullptr;
    m_items.erase(m_items.begin() + index);
    // With topics 3 and 5, where topic 5 contains {3, 5}, deleting topic 3 leaves {5}. A code
    // outside 0-255 has no bit to clear.
    if (code >= 0 && code < 256) {
        for (auto& topic : m_items)
            topic->Contains.reset(static_cast<std::size_t>(code));
    }
    return true;
}

// Goes through Delete so that m_current is null once the list is empty.
void TProfileTekstu::Clear() {
    while (Count() > 0)
        Delete(0);
}

// Feeding the result back into SetChosenCodes can widen the choice. If only topic 3 is chosen and
// contains {3, 7}, the result is {3, 7}, and setting it also chooses a topic whose code is 7.
ByteSet TProfileTekstu::GetChosenCodes() const {
    ByteSet codes;
    for (const auto& topic : m_items) {
        if (!topic->Chosen) continue;
        if (topic->Code >= 0 && topic->Code < 256) codes.set(static_cast<std::size_t>(topic->Code));
        codes |= topic->Contains;
    }
    // Reached when no topic is chosen, for instance. An empty list still returns an empty set.
    if (codes.none() && !m_items.empty()) codes.set(0);
    return codes;
}

// Replaces the whole earlier choice, so topics whose code is absent are deselected. Contains plays
// no part: the set {7} does not choose a topic with code 3 that merely contains 7.
void TProfileTekstu::SetChosenCodes(const ByteSet& codes) {
    for (auto& topic : m_items)
        topic->Chosen =
            topic->Code >= 0 && topic->Code < 256 && codes.test(static_cast<std::size_t>(topic->Code));
}

// Lays the stored topics over the list by index without clearing it first. Existing topics beyond
// the stored ones stay, unread values keep what the topic had, and stored members are added to
// Contains. The last topic read ends up current, because GetItem moves the current topic.
void TProfileTekstu::LoadFromRegistry(const QString& key) {
    for (int n = 0;; ++n) {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        if (!registry.openKey(topicKey(key, n), false)) break;
        // Guarantees that index n exists, so the GetItem below returns topic n and not an earlier
        // current one. A new topic uses its index as the code until TopicCode is read.
        while (Count() < n + 1)
            Add(QString(), n);
        TProfilTekstu* topic = GetItem(n);
        RegTryReadBool(registry, QStringLiteral("TopicChosen"), topic->Chosen);
        RegTryReadString(registry, QStringLiteral("TopicName"), topic->Name);
        RegTryReadInteger(registry, QStringLiteral("TopicCode"), topic->Code);
        for (int k = 0;; ++k) {
            const QString name = QStringLiteral("Contains%1").arg(k);
            if (!registry.valueExists(name)) break;
            // An unread member stays at -1 and fails the range check. It is skipped without ending
            // the loop; only a missing name does that.
            qint32 member = -1;
            if (RegTryReadInteger(registry, name, member) && member >= 0 && member < 256)
                topic->Contains.set(static_cast<std::size_t>(member));
        }
    }
    if (GetChosenCodes().none()) SetChosenCodes(ByteSet().set(0));
}

bool TProfileTekstu::SaveToRegistry(const QString& key) {
    RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
    bool ok = true;
    for (int i = 0; i < Count() && ok; ++i) {
        const TProfilTekstu& topic = *m_items[static_cast<std::size_t>(i)];
        if (!registry.openKey(QLatin1Char('\\') + topicKey(key, i), true)) {
            ok = false;
            break;
        }
        ok = RegTryWrite([&] {
            registry.writeBool(QStringLiteral("TopicChosen"), topic.Chosen);
            registry.writeString(QStringLiteral("TopicName"), topic.Name);
            registry.writeInteger(QStringLiteral("TopicCode"), topic.Code);
            // Numbers the members without gaps, since loading stops at the first missing name. The
            // set {3, 7} becomes Contains0 = 3 and Contains1 = 7, which leaves k at 2, the first
            // number to delete if an earlier set was larger.
            int k = 0;
            for (int member = 0; member < 256; ++member) {
                if (topic.Contains.test(static_cast<std::size_t>(member)))
                    registry.writeInteger(QStringLiteral("Contains%1").arg(k++), member);
            }
            // Members left over from a larger set written earlier.
            while (registry.valueExists(QStringLiteral("Contains%1").arg(k)))
                registry.deleteValue(QStringLiteral("Contains%1").arg(k++));
        });
        // closeKey stands left of && so that the key is closed even after a failed write.
        ok = registry.closeKey() && ok;
    }
    if (!ok) return false;
    // Only now that every topic is written: remove the stored topics beyond the new count.
    for (int n = Count(); registry.keyExists(QLatin1Char('\\') + topicKey(key, n)); ++n) {
        // Loading would read these topics back, as it runs to the first missing number. With five
        // stored and three in the list, Topic3 and Topic4 are removed.
        if (!registry.deleteKey(QLatin1Char('\\') + topicKey(key, n))) break;
    }
    return registry.closeKey();
}

// ---- file formats ----

TFormatPliku* TFormatyPlikow::GetItem(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

int TFormatyPlikow::Add() {
    m_items.push_back(std::make_unique<TFormatPliku>());
    return Count() - 1;
}

void TFormatyPlikow::Delete(int index) {
    if (index >= 0 && index < Count()) m_items.erase(m_items.begin() + index);
}

// Both texts go into one arg call, which fills the places in a single pass, so a "%2" inside a
// name is not replaced by the mask. Each format adds two fields and the text ends with a bar.
QString TFormatyPlikow::GetDialogFilter(int /*language*/) const {
    QString filter;
    for (const auto& format : m_items)
        filter += QStringLiteral("%1 (%2)|%2|").arg(format->Name, format->Mask);
    return filter;
}

int TFormatyPlikow::IndexOfType(int type) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)]->Type == type) return i;
    }
    return -1;
}

// Looks for a format with both the extension and the type first, then for a looser match. The
// result is 0 when nothing matches, even for an empty list, so it is not proof that a format
// exists.
int TFormatyPlikow::IndexOfFileName(QString& fileName, int type) const {
    if (fileName.isEmpty()) return std::max(IndexOfType(type), 0);
    // Base and extension as the file name gives them: the extension starts at the last dot of the
    // last path component.
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Both positions are -1 when absent. In "C:\a.b\readme" the dot at 4 lies before the slash at
    // 6, so it belongs to the folder and the name has no extension.
    const bool hasExtension = dot > slash;
    const QString base = hasExtension ? fileName.left(dot) : fileName;
    const QString extension = hasExtension ? fileName.mid(dot + 1).toLower() : QString();

    int found = -1;
    for (int i = 0; i < Count() && found < 0; ++i) {
        const TFormatPliku& format = *m_items[static_cast<std::size_t>(i)];
        if (format.DefaultExtension.compare(extension, Qt::CaseInsensitive) == 0 && format.Type == type)
            found = i;
    }
    // Here the type asked for no longer counts. A matching extension and the any-file type 10 rank
    // equally, so list order decides: a type 10 entry placed early hides later extension matches.
    for (int i = 0; i < Count() && found < 0; ++i) {
        const TFormatPliku& format = *m_items[static_cast<std::size_t>(i)];
        if (format.DefaultExtension.compare(extension, Qt::CaseInsensitive) == 0 || format.Type == 10)
            found = i;
    }
    if (found < 0) return 0;
    const QString baseName = base.mid(slash + 1);
    // "C:\docs\letter.rtf" becomes "C:\docs\letter", but "report.v2.rtf" stays whole, because
    // "report.v2" would seem to have the extension "v2". Type 10 also leaves the name alone.
    if (m_items[static_cast<std::size_t>(found)]->Type != 10 && !baseName.contains(u'.')) fileName = base;
    return found;
}

// ---- translation-tab defaults ----

void TTranslationWindowDefaults::Load(const RegistryAccessor& registry) {
    RegTryReadBool(registry, QStringLiteral("DefMatchWords"), DefMatchWords);
    RegTryReadBool(registry, QStringLiteral("DefMatchSentences"), DefMatchSentences);
    RegTryReadBool(registry, QStringLiteral("DefHorizontalView"), DefHorizontalView);
    qint32 inWindow = 0;
    // The test and the assignment both use the low byte: 258 (0x102) is taken as 2, while 3 or -1
    // (low byte 255) leaves the field unchanged.
    if (RegTryReadInteger(registry, QStringLiteral("DefDictionaryInWindow"), inWindow) &&
        (inWindow & 0xFF) < 3)
        DefDictionaryInWindow = static_cast<quint8>(inWindow & 0xFF);
}

bool TTranslationWindowDefaults::Save(RegistryAccessor& registry) const {
    // Each value has its own RegTryWrite, and the later calls stand left of && ok, so an earlier
    // failure does not skip them.
    bool ok = RegTryWrite([&] { registry.writeBool(QStringLiteral("DefMatchWords"), DefMatchWords); });
    ok = RegTryWrite([&] { registry.writeBool(QStringLiteral("DefMatchSentences"), DefMatchSentences); }) &&
         ok;
    ok = RegTryWrite([&] { registry.writeBool(QStringLiteral("DefHorizontalView"), DefHorizontalView); }) &&
         ok;
    ok = RegTryWrite([&] {
             registry.writeInteger(QStringLiteral("DefDictionaryInWindow"), DefDictionaryInWindow);
         }) &&
         ok;
    return ok;
}

// ---- unit conversions ----

void TUnitConversionCollection::Load(const RegistryAccessor& registry) {
    Items.clear();
    qint32 count = 0;
    RegTryReadInteger(registry, QStringLiteral("ConversionCount"), count);
    // Limits the loop whatever the registry holds: -5 gives no items and 5000 gives 1000.
    count = std::clamp(count, 0, MaxConversions);
    for (int i = 0; i < count; ++i) {
        qint32 from = 0;
        qint32 to = 0;
        qint32 precision = 2;
        RegTryReadInteger(registry, QStringLiteral("ConversionFrom%1").arg(i), from);
        RegTryReadInteger(registry, QStringLiteral("ConversionTo%1").arg(i), to);
        RegTryReadInteger(registry, QStringLiteral("ConvertPrecision%1").arg(i), precision);
        // An item is added even if none of its values could be read, so positions match the stored
        // numbers. Units keep their low byte, so 257 becomes 1.
        Items.push_back({static_cast<quint8>(from & 0xFF), static_cast<quint8>(to & 0xFF), precision});
    }
}

// Entries of a longer earlier list are not deleted; Load ignores them because it stops at the new
// count.
bool TUnitConversionCollection::Save(RegistryAccessor& registry) const {
    bool ok = RegTryWrite(
        [&] { registry.writeInteger(QStringLiteral("ConversionCount"), static_cast<qint32>(Items.size())); });
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const int n = static_cast<int>(i);
        ok = RegTryWrite([&] {
                 registry.writeInteger(QStringLiteral("ConversionFrom%1").arg(n), Items[i].FromUnit);
                 registry.writeInteger(QStringLiteral("ConversionTo%1").arg(n), Items[i].ToUnit);
                 registry.writeInteger(QStringLiteral("ConvertPrecision%1").arg(n), Items[i].Precision);
             }) &&
             ok;
    }
    return ok;
}

// The pairs must already be in Items, since this fills their conversions and adds no pairs.
// Clearing before the key is opened keeps old conversions from surviving when it does not open.
void TLanguagePairUnitConversionCollection::LoadAll() {
    for (TLanguagePairUnitConversionItem& item : Items) {
        item.Conversions.Items.clear();
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Read);
        if (registry.openKey(AppFunctions().GetUnitsPairKey(item.Pair), false))
            item.Conversions.Load(registry);
    }
}

bool TLanguagePairUnitConversionCollection::SaveAll() const {
    bool ok = true;
    for (const TLanguagePairUnitConversionItem& item : Items) {
        RegistryAccessor registry(RegistryRoot::CurrentUser, RegistryAccessor::Access::Full);
        if (!registry.openKey(AppFunctions().GetUnitsPairKey(item.Pair), true)) {
            ok = false;
            // One pair that fails to open does not keep the remaining pairs from being saved.
            continue;
        }
        ok = item.Conversions.Save(registry) && ok;
        ok = registry.closeKey() && ok;
    }
    return ok;
}

// ---- fonts ----

QString FontStyleText(quint8 style) {
    QString text;
    if (style & fsBold) text += u'B';
    if (style & fsItalic) text += u'I';
    if (style & fsUnderline) text += u'U';
    if (style & fsStrikeOut) text += u'S';
    return text;
}

// Order and repeats do not matter, but case does: "UB" gives bold and underline, "b" gives
// nothing. Other letters are ignored, so empty text clears the style.
quint8 FontStyleOfText(const QString& text) {
    quint8 style = 0;
    if (text.contains(u'B')) style |= fsBold;
    if (text.contains(u'I')) style |= fsItalic;
    if (text.contains(u'U')) style |= fsUnderline;
    if (text.contains(u'S')) style |= fsStrikeOut;
    return style;
}

void LoadFontFromRegistry(const RegistryAccessor& registry, TFontSpec& font, const QString& prefix,
                          int parts) {
    if (parts & FontPartName) RegTryReadString(registry, prefix + QStringLiteral("Name"), font.Name);
    if (parts & FontPartSize) RegTryReadInteger(registry, prefix + QStringLiteral("Size"), font.Size);
    // Charset, style and colour are read into temporaries because they need converting; the font
    // changes only after a successful read. A part that is not flagged is not read at all.
    qint32 number = 0;
    if ((parts & FontPartCharset) && RegTryReadInteger(registry, prefix + QStringLiteral("Charset"), number))
        font.Charset = static_cast<quint8>(number & 0xFF);
    QString style;
    if ((parts & FontPartStyle) && RegTryReadString(registry, prefix + QStringLiteral("Style"), style))
        font.Style = FontStyleOfText(style);
    if ((parts & FontPartColour) && RegTryReadInteger(registry, prefix + QStringLiteral("Colour"), number))
        font.Colour = static_cast<TColor>(number);
}

// The value names and the style letters must match those LoadFontFromRegistry reads. With parts =
// 3 (name 1 + size 2) the other stored values stay untouched.
bool SaveFontToRegistry(RegistryAccessor& registry, const TFontSpec& font, const QString& prefix, int parts) {
    bool ok = true;
    if (parts & FontPartName)
        ok = RegTryWrite([&] { registry.writeString(prefix + QStringLiteral("Name"), font.Name); }) && ok;
    if (parts & FontPartSize)
        ok = RegTryWrite([&] { registry.writeInteger(prefix + QStringLiteral("Size"), font.Size); }) && ok;
    if (parts & FontPartCharset)
        ok = RegTryWrite([&] { registry.writeInteger(prefix + QStringLiteral("Charset"), font.Charset); }) &&
             ok;
    if (parts & FontPartStyle)
        ok = RegTryWrite([&] {
                 registry.writeString(prefix + QStringLiteral("Style"), FontStyleText(font.Style));
             }) &&
             ok;
    if (parts & FontPartColour)
        ok = RegTryWrite([&] {
                 registry.writeInteger(prefix + QStringLiteral("Colour"), static_cast<qint32>(font.Colour));
             }) &&
             ok;
    return ok;
}

// Unflagged parts keep their values: parts = 9 (name 1 + style 8) leaves size and colour as they
// were.
void AssignFontParts(TFontSpec& font, const TFontSpec& source, int parts) {
    if (parts & FontPartName) font.Name = source.Name;
    if (parts & FontPartSize) font.Size = source.Size;
    if (parts & FontPartStyle) font.Style = source.Style;
    if (parts & FontPartColour) font.Colour = source.Colour;
}

// The shift by one keeps option 0 apart from an invalid option: 0 gives 1, while -1 and 4 give 0.
int RussianLatinSchemeOfOption(int option) {
    return option >= 0 && option <= 3 ? option + 1 : 0;
}

} // namespace wf
