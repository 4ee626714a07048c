/*
 * Replaces the braced expressions in a text by their values. `ExpandExpressions` copies plain text
 * and starts a `Parser` after an opening brace; the parser consumes the expression from the front
 * of `rest`, computing values as it reads, and hands back what follows the closing brace. Its
 * methods call one another from the loosest binding operator, `?:`, down to single terms, so their
 * nesting is the precedence. Values travel as `Value`, a number or a text, and faults leave as
 * `ContentError`.
 */
#include "engine/core/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <span>
#include <variant>

#include "engine/core/fields.h"

namespace wf {
namespace {

/// A text counts as a number or a colour wherever it spells one.
class Value {
public:
    Value(double number) : value(number) {}
    Value(std::string text) : value(std::move(text)) {}
    // Spells out the 1 or 0, so that truth values print as "1" and "0" and can be used in sums.
    static Value Of(bool truth) { return truth ? 1.0 : 0.0; }

    std::optional<double> AsNumber() const {
        if (const auto* number = std::get_if<double>(&value)) return *number;
        const auto& text = std::get<std::string>(value);
        // The words count as 1 and 0, so a variable that holds "false" is false in a condition.
        if (text == "true" || text == "false") return text == "true";
        return ParseAs<double>(text);
    }

    double Number() const {
        if (const auto number = AsNumber()) return *number;
        throw ContentError(fmt::format("'{}' is not a number", Text()));
    }

    std::string Text() const {
        const auto* number = std::get_if<double>(&value);
        // Going through float hides the rounding noise of doubles: 0.1 + 0.2 prints as 0.3. Adding
        // 0.0 turns negative zero into plain zero. A text is returned exactly as it was written.
        return number ? ToText(static_cast<float>(*number + 0.0)) : std::get<std::string>(value);
    }

    bool IsTrue() const {
        const auto number = AsNumber();
        // A text that is no number is true unless it is empty.
        return number ? *number != 0 : !Text().empty();
    }

    bool operator==(const Value& other) const {
        const auto a = AsNumber(), b = other.AsNumber();
        // Compares as numbers when both sides are numbers, so '1.0' equals 1; otherwise the
        // spelling decides.
        return a && b ? *a == *b : Text() == other.Text();
    }

private:
    std::variant<double, std::string> value;
};

/// Saves hold ids that were made from this, so it must never change.
uint64_t Hash(std::span<const Value> seeds, uint64_t hash = 0x9e3779b97f4a7c15) {
    for (const Value& seed : seeds) {
        // The comma ends each seed, so 'a', 'bc' and 'ab', 'c' hash differently. Seeds are hashed
        // by their text: 2 and '2' agree, but '2.0' does not. A change to how `Text` prints
        // numbers would therefore change the hashes too.
        for (const char c : seed.Text() + ",") {
            // The cast gives the same result whether plain char is signed or not.
            hash = (hash ^ static_cast<unsigned char>(c)) * 0xbf58476d1ce4e5b9;
            hash ^= hash >> 29;
        }
    }
    return hash;
}

/// In 0..1, and always the same for the same seeds.
double Noise(std::span<const Value> seeds) {
    // Keeps the top 20 bits, so the largest result is 1048575 / 1048576, just below 1. A float
    // holds that many bits exactly, so `Text` does not round it up to 1.
    return static_cast<double>(Hash(seeds) >> 44) / (1 << 20);
}

std::string Guid(std::span<const Value> seeds) {
    const uint64_t first = Hash(seeds);
    // The second half is hashed from the same seeds but starts at the first half, so that the two
    // differ.
    std::string digits = fmt::format("{:016x}{:016x}", first, Hash(seeds, first));
    // The positions count the dashes already inserted, so they must go in ascending order; the
    // groups come out as 8-4-4-4-12 digits.
    for (const size_t dash : {8, 13, 18, 23}) digits.insert(dash, "-");
    return digits;
}

class Parser {
public:
    Parser(std::string_view text, const VariableLookup& lookup) : rest(text), lookup(lookup) {}

    /// Reads up to and including the closing brace.
    Value Braced() {
        Value value = Choice();
        Expect("}");
        return value;
    }

    std::string_view Rest() const { return rest; }

private:
    Value Choice() {
        Value condition = Either();
        if (!Take("?")) return condition;
        // Both branches are read and evaluated, as that is how the text is consumed; a fault in
        // the branch not chosen still throws. Recursion lets choices chain: a ? 1 : b ? 2 : 3.
        Value yes = Choice();
        Expect(":");
        Value no = Choice();
        return condition.IsTrue() ? yes : no;
    }

    Value Either() {
        // The new operand stands left of || on purpose: were `value` tested first, a true one
        // would skip the call and leave the operand's text unread. A single operand passes through
        // unchanged, while a joined one becomes 1 or 0. `Both` follows the same pattern.
        Value value = Both();
        while (Take("||") || TakeWord("or")) value = Value::Of(Both().IsTrue() || value.IsTrue());
        return value;
    }

    Value Both() {
        Value value = Negation();
        while (Take("&&") || TakeWord("and")) value = Value::Of(Negation().IsTrue() && value.IsTrue());
        return value;
    }

    // Binds looser than a comparison, so "not a == b" negates the whole comparison, whereas "!a ==
    // b" negates just a.
    Value Negation() { return TakeWord("not") ? Value::Of(!Negation().IsTrue()) : Comparison(); }

    Value Comparison() {
        const Value left = Sum();
        if (Take("==")) return Value::Of(left == Sum());
        if (Take("!=")) return Value::Of(left != Sum());
        // The two-character operators are tried before < and >, which would otherwise match their
        // first character. Comparisons do not chain: in 1 < 2 < 3 the second < is left over, and
        // the caller's `Expect` throws.
        if (Take("<=")) return Value::Of(left.Number() <= Sum().Number());
        if (Take(">=")) return Value::Of(left.Number() >= Sum().Number());
        if (Take("<")) return Value::Of(left.Number() < Sum().Number());
        if (Take(">")) return Value::Of(left.Number() > Sum().Number());
        return left;
    }

    Value Sum() {
        for (Value value = Product();;) {
            if (Take("+")) {
                value = value.Number() + Product().Number();
            } else if (Take("-")) {
                value = value.Number() - Product().Number();
            } else {
                return value;
            }
        }
    }

    Value Product() {
        for (Value value = Term();;) {
            if (Take("*")) {
                value = value.Number() * Term().Number();
            } else if (Take("/")) {
                value = value.Number() / Term().Number();
            } else if (Take("%")) {
                const double divisor = Term().Number();
                // The remainder takes the divisor's sign: -1 % 4 is -1 - floor(-0.25) * 4 = 3.
                value = value.Number() - std::floor(value.Number() / divisor) * divisor;
            } else {
                return value;
            }
        }
    }

    Value Term() {
        if (Take("-")) return -Term().Number();
        if (Take("!")) return Value::Of(!Term().IsTrue());
        if (Take("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            // Without a closing quote this takes the whole rest, and `Expect` then throws. Spaces
            // and braces inside the quotes are kept as they are.
            const std::string_view text = TakeFront(rest.find('\''));
            Expect("'");
            return std::string(text);
        }
        if (Take("#")) return "#" + std::string(TakeFront(WordLength()));
        if (rest.empty() || !std::isalpha(static_cast<unsigned char>(rest[0]))) return Literal();

        const std::string_view name = TakeFront(WordLength());
        // A parenthesis makes the name a function, so a variable may share a function's name.
        if (Take("(")) return Call(name, Arguments());
        if (name == "true" || name == "false") return Value::Of(name == "true");
        if (const std::string* value = lookup(name)) return *value;
        throw ContentError(fmt::format("unknown variable '{}'", name));
    }

    Value Literal() {
        double number = 0;
        // Spaces were already skipped by the `Take` calls in `Term`. Empty input and numbers out
        // of range are errors here.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) throw ContentError(fmt::format("a value is expected at '{}'", rest));
        TakeFront(end - rest.data());
        return number;
    }

    std::vector<Value> Arguments() {
        std::vector<Value> arguments;
        // At least one argument is read, so an empty pair of parentheses is an error.
        do {
            arguments.push_back(Choice());
        } while (Take(","));
        Expect(")");
        return arguments;
    }

    Value Call(std::string_view name, const std::vector<Value>& arguments) const {
        // Matching the count as well sends a call with the wrong number of arguments on to the
        // error at the end.
        const auto is = [&](std::string_view wanted, size_t count) {
            return name == wanted && arguments.size() == count;
        };
        const auto number = [&](size_t i) { return arguments[i].Number(); };
        const auto share = [&](size_t i) { return static_cast<float>(number(i)); };
        const auto color = [&](size_t i) { return ColorOf(arguments[i]); };

        if (is("abs", 1)) return std::abs(number(0));
        if (is("floor", 1)) return std::floor(number(0));
        if (is("ceil", 1)) return std::ceil(number(0));
        if (is("round", 1)) return std::round(number(0));
        if (is("sqrt", 1)) return std::sqrt(number(0));
        if (is("sin", 1)) return std::sin(number(0) * kDegToRad);
        if (is("cos", 1)) return std::cos(number(0) * kDegToRad);
        if (is("min", 2)) return std::min(number(0), number(1));
        if (is("max", 2)) return std::max(number(0), number(1));
        if (is("mix", 3)) return ToText(Lerp(color(0), color(1), share(2)));
        if (is("fade", 2)) return ToText(color(0).WithAlpha(share(1)));
        // The multiplication may touch alpha as well, so the colour's own alpha is put back.
        if (is("shade", 2)) return ToText((color(0) * share(1)).WithAlpha(color(0).a));
        if (name == "noise") return Noise(arguments);
        if (name == "guid") return Guid(arguments);
        if (name == "pick" && arguments.size() > 1) {
            // Argument 0 is the selector, so three choices sit at 1 to 3. The % keeps the index
            // among them even if `Repeat` returns their number itself.
            return arguments[1 + static_cast<size_t>(Repeat(std::floor(share(0)), arguments.size() - 1)) %
                                     (arguments.size() - 1)];
        }
        throw ContentError(fmt::format("there is no function '{}' of {} arguments", name, arguments.size()));
    }

    Color ColorOf(const Value& value) const {
        const std::string text = value.Text();
        // A text that names a variable stands for that variable's value, so a quoted name works as
        // well. A single number such as 0.5 is read as an opaque grey.
        const std::string* named = lookup(text);
        if (const auto color = ParseAs<Color>(named ? *named : text)) return *color;
        throw ContentError(fmt::format("'{}' is not a colour", text));
    }

    std::string_view TakeFront(size_t length) {
        const std::string_view front = rest.substr(0, length);
        rest.remove_prefix(front.size());
        return front;
    }

    size_t WordLength() const {
        return std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) -
               rest.begin();
    }

    // Leading spaces are dropped even if the token does not follow. Tabs and line breaks are not
    // skipped.
    bool Take(std::string_view token) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    // Taking the empty token just skips spaces. The length check demands a whole word, so "order"
    // is not read as "or".
    bool TakeWord(std::string_view word) { return Take("") && WordLength() == word.size() && Take(word); }

    void Expect(std::string_view token) {
        if (!Take(token)) throw ContentError(fmt::format("'{}' is expected at '{}'", token, rest));
    }

    std::string_view rest;
    const VariableLookup& lookup;
};

}  // namespace

std::string ExpandExpressions(std::string_view text, const VariableLookup& lookup) {
    std::string result;
    for (size_t brace = text.find('{'); brace != text.npos; brace = text.find('{')) {
        result += text.substr(0, brace);
        text.remove_prefix(brace + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
        } else {
            Parser parser(text, lookup);
            // The value goes straight to the result and is not searched for braces again.
            // "a{1+1}b" becomes "a2b".
            result += parser.Braced().Text();
            text = parser.Rest();
        }
    }
    return result += text;
}

}  // namespace wf
