#include "gamedata/localization/hinglish.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "framework/helpers/text_helper.h"

namespace wf {
namespace {

struct Replacement {
    std::u32string_view from, to;
};

constexpr char32_t kShortI = U'\u093F', kVirama = U'\u094D', kNukta = U'\u093C';
constexpr char32_t kShortIGlyph = U'f', kRephGlyph = U'Z';
constexpr std::u32string_view kReph = U"र्";
constexpr std::u32string_view kSyllableSigns = U"ािीुूृेैोौं:ँॅ";

constexpr char32_t kSymbolPage = 0xF000;
static_assert(kHinglishShortI == kSymbolPage + kShortIGlyph, "the header names the short i where this layout puts it");
/// The layout is an 8-bit one; these are the characters that stand for its codes from 0x80 on, where they differ.
constexpr char32_t kFirstHighCode = 0x80;
constexpr std::u32string_view kHighCodes = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—";

// clang-format off
/// Brings the letters with a nukta to the forms that the layout's table knows.
constexpr Replacement kNuktaForms[] = {
    {U"\u0958", U"क\u093C"}, {U"\u0959", U"ख\u093C"}, {U"\u095A", U"ग\u093C"}, {U"\u095B", U"ज\u093C"}, {U"\u095C", U"ड\u093C"},
    {U"\u095D", U"ढ\u093C"}, {U"\u095E", U"फ\u093C"}, {U"\u095F", U"य\u093C"}, {U"न\u093C", U"\u0929"}, {U"र\u093C", U"\u0931"},
};

/// Applied in order, so the most specific sequences come first.
constexpr Replacement kLayout[] = {
    // Quotes and punctuation
    {U"‘", U"^"}, {U"’", U"*"}, {U"“", U"Þ"}, {U"”", U"ß"}, {U"(", U"¼"}, {U")", U"½"},
    {U"{", U"¿"}, {U"}", U"À"}, {U"=", U"¾"}, {U"।", U"A"}, {U"?", U"\\"}, {U"-", U"&"},
    {U"µ", U"&"}, {U"॰", U"Œ"}, {U",", U"]"}, {U".", U"-"}, {U"् ", U"~ "},
    // Digits, and the Latin x, whose own code is taken
    {U"०", U"å"}, {U"१", U"ƒ"}, {U"२", U"„"}, {U"३", U"…"}, {U"४", U"†"}, {U"५", U"‡"},
    {U"६", U"ˆ"}, {U"७", U"‰"}, {U"८", U"Š"}, {U"९", U"‹"}, {U"x", U"Û"},
    // Letters with a nukta
    {U"फ़्", U"¶+"}, {U"क़", U"d+"}, {U"ख़", U"[k+"}, {U"ग़", U"x+"}, {U"ज़्", U"T+"}, {U"ज़", U"t+"},
    {U"ड़", U"M+"}, {U"ढ़", U"<+"}, {U"फ़", U"Q+"}, {U"य़", U";+"}, {U"\u0931", U"j"}, {U"\u0929", U"u"},
    // Conjuncts and the forms of ra
    {U"त्त्", U"Ù"}, {U"त्त", U"Ùk"}, {U"क्त", U"Dr"}, {U"दृ", U"–"}, {U"कृ", U"—"}, {U"ह्न", U"à"},
    {U"ह्य", U"á"}, {U"हृ", U"â"}, {U"ह्म", U"ã"}, {U"ह्र", U"ºz"}, {U"ह्", U"º"}, {U"द्द", U"í"},
    {U"क्ष्", U"{"}, {U"क्ष", U"{k"}, {U"त्र्", U"«"}, {U"त्र", U"="}, {U"ज्ञ", U"K"}, {U"छ्य", U"Nî"},
    {U"ट्य", U"Vî"}, {U"ठ्य", U"Bî"}, {U"ड्य", U"Mî"}, {U"ढ्य", U"<î"}, {U"द्य", U"|"}, {U"द्व", U"}"},
    {U"श्र", U"J"}, {U"ट्र", U"Vª"}, {U"ड्र", U"Mª"}, {U"ढ्र", U"<ªª"}, {U"छ्र", U"Nª"}, {U"क्र", U"Ø"},
    {U"फ्र", U"Ý"}, {U"द्र", U"æ"}, {U"प्र", U"ç"}, {U"ग्र", U"xz"}, {U"रु", U"#"}, {U"रू", U":"},
    {U"्र", U"z"},
    // Vowels
    {U"ओ", U"vks"}, {U"औ", U"vkS"}, {U"आ", U"vk"}, {U"अ", U"v"}, {U"ई", U"bZ"}, {U"इ", U"b"},
    {U"उ", U"m"}, {U"ऊ", U"Å"}, {U"ऐ", U",s"}, {U"ए", U","}, {U"ऋ", U"_"},
    // Consonants, each half form before its full form
    {U"क्", U"D"}, {U"क", U"d"}, {U"क्क", U"ô"}, {U"ख्", U"["}, {U"ख", U"[k"}, {U"ग्", U"X"},
    {U"ग", U"x"}, {U"घ्", U"?"}, {U"घ", U"?k"}, {U"ङ", U"³"}, {U"चै", U"pS"}, {U"च्", U"P"},
    {U"च", U"p"}, {U"छ", U"N"}, {U"ज्", U"T"}, {U"ज", U"t"}, {U"झ्", U"÷"}, {U"झ", U">"},
    {U"ञ", U"¥"}, {U"ट्ट", U"ê"}, {U"ट्ठ", U"ë"}, {U"ट", U"V"}, {U"ठ", U"B"}, {U"ड्ड", U"ì"},
    {U"ड्ढ", U"ï"}, {U"ड", U"M"}, {U"ढ", U"<"}, {U"ण्", U"."}, {U"ण", U".k"}, {U"त्", U"R"},
    {U"त", U"r"}, {U"थ्", U"F"}, {U"थ", U"Fk"}, {U"द्ध", U")"}, {U"द", U"n"}, {U"ध्", U"/"},
    {U"ध", U"/k"}, {U"न्", U"U"}, {U"न", U"u"}, {U"प्", U"I"}, {U"प", U"i"}, {U"फ्", U"¶"},
    {U"फ", U"Q"}, {U"ब्", U"C"}, {U"ब", U"c"}, {U"भ्", U"H"}, {U"भ", U"Hk"}, {U"म्", U"E"},
    {U"म", U"e"}, {U"य्", U"¸"}, {U"य", U";"}, {U"र", U"j"}, {U"ल्", U"Y"}, {U"ल", U"y"},
    {U"ळ", U"G"}, {U"व्", U"O"}, {U"व", U"o"}, {U"श्", U"'"}, {U"श", U"'k"}, {U"ष्", U"\""},
    {U"ष", U"\"k"}, {U"स्", U"L"}, {U"स", U"l"}, {U"ह", U"g"},
    // Signs
    {U"ऑ", U"v‚"}, {U"ॉ", U"‚"}, {U"ो", U"ks"}, {U"ौ", U"kS"}, {U"ा", U"k"}, {U"ी", U"h"},
    {U"ु", U"q"}, {U"ू", U"w"}, {U"ृ", U"`"}, {U"े", U"s"}, {U"ै", U"S"}, {U"ं", U"a"},
    {U"ँ", U"¡"}, {U"ः", U"%"}, {U"ॅ", U"W"}, {U"ऽ", U"·"}, {U"् ", U"~ "}, {U"्", U"~"},
};
// clang-format on

void PairQuotes(std::u32string& text, char32_t straight, char32_t opening, char32_t closing) {
    for (char32_t& c : text) {
        if (c != straight) continue;
        c = opening;
        std::swap(opening, closing);
    }
}

/// Where the consonant that ends before `end` starts.
size_t ConsonantStart(const std::u32string& text, size_t end) {
    return end >= 2 && text[end - 1] == kNukta ? end - 2 : end - 1;
}

/// The short i is drawn before the whole conjunct that it follows. At the very start there is none, and it stays.
void MoveShortIs(std::u32string& text) {
    for (size_t at = text.find(kShortI, 1); at != text.npos; at = text.find(kShortI, at + 1)) {
        size_t start = ConsonantStart(text, at);
        while (start >= 2 && text[start - 1] == kVirama) start = ConsonantStart(text, start - 1);
        text.erase(at, 1).insert(start, 1, kShortIGlyph);
    }
}

/// The reph is drawn after the syllable that it comes before.
void MoveRephs(std::u32string& text) {
    for (size_t at = text.find(kReph, 1); at != text.npos; at = text.find(kReph, at + 1)) {
        size_t end = at + kReph.size() + 1;
        if (end > text.size()) return;
        if (end < text.size() && text[end] == kNukta) ++end;
        end = std::min(text.find_first_not_of(kSyllableSigns, end), text.size());
        text.insert(end, 1, kRephGlyph).erase(at, kReph.size());
    }
}

std::u32string ToLayout(std::u32string text) {
    PairQuotes(text, U'\'', U'^', U'*');
    PairQuotes(text, U'"', U'ß', U'Þ');
    for (const Replacement& rule : kNuktaForms) StringHelper::ReplaceAll(text, rule.from, rule.to);
    MoveShortIs(text);
    MoveRephs(text);
    for (const Replacement& rule : kLayout) StringHelper::ReplaceAll(text, rule.from, rule.to);
    return text;
}

bool IsDevanagari(char32_t c) {
    return c >= U'\u0900' && c <= U'\u097F';
}

/// A letter that the layout has no glyph for stays as it is.
char32_t ToSymbolPage(char32_t c) {
    if (const size_t high = kHighCodes.find(c); high != kHighCodes.npos) c = kFirstHighCode + high;
    return IsDevanagari(c) ? c : kSymbolPage + c;
}

}  // namespace

std::string UnicodeToKrutidev::UnicodeToKrutiDev(std::string_view text) {
    return Utf8::Encode(ToLayout(Utf8::Decode(text)));
}

std::string ToHinglishFontText(std::string_view text) {
    const std::u32string source = Utf8::Decode(text);
    std::u32string result;
    for (auto at = source.begin(); at != source.end();) {
        const auto word = std::find_if(at, source.end(), IsDevanagari);
        result.append(at, word);
        at = std::find_if_not(word, source.end(), IsDevanagari);
        for (const char32_t c : ToLayout({word, at})) result += ToSymbolPage(c);
    }
    return Utf8::Encode(result);
}

}  // namespace wf
