// The script text format: one step per line (the README's "Headless runs" describes it).
#include <charconv>
#include <string>
#include <vector>

#include "platform/backend_headless/headless.hpp"

namespace platform::headless {
namespace {

// The views point into the text being parsed and hold only as long as it does.
struct Line {
  std::string_view word;
  std::string_view rest;  // after the word and one blank
  std::vector<std::string_view> args;
};

bool blank(char c) { return c == ' ' || c == '\t'; }

// Gives the same text in two forms: "type  a b" has the word "type", the rest " a b" with its
// second blank kept, and the arguments "a" and "b". Steps with free text use the rest, the others
// the arguments.
Line split(std::string_view text) {
  Line line;
  std::size_t i = 0;
  while (i < text.size() && blank(text[i])) ++i;
  const std::size_t start = i;
  while (i < text.size() && !blank(text[i])) ++i;
  line.word = text.substr(start, i - start);
  // Skips exactly one blank, so further leading blanks belong to the text to be typed.
  if (i < text.size()) line.rest = text.substr(i + 1);
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    const std::size_t a = i;
    while (i < text.size() && !blank(text[i])) ++i;
    if (i > a) line.args.push_back(text.substr(a, i - a));
  }
  return line;
}

bool to_int(std::string_view s, int& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // The number must fill the whole argument: "12a" is refused, and so are an empty argument, a
  // leading "+" and a value too large for int.
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A wait or gap longer than this is a mistake in the script: a run could not end (the idle
// stop only counts once the script is spent).
constexpr double kLongestWait = 86400.0;  // one day

bool to_seconds(std::string_view s, double& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // NaN fails both comparisons, infinity the second.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0 && out <= kLongestWait;
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// \r \n \t \b \e \s (a blank) \\ and \xHH.
bool unescape(std::string_view in, std::string& out) {
  // Fails on an unknown escape, a lone backslash at the end or a short \x; `out` then holds what
  // was decoded up to there.
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out.push_back(in[i]);
      continue;
    }
    if (++i == in.size()) return false;
    switch (in[i]) {
      case 'r': out.push_back('\r'); break;
      case 'n': out.push_back('\n'); break;
      case 't': out.push_back('\t'); break;
      case 'b': out.push_back('\b'); break;
      case 'e': out.push_back('\x1B'); break;
      case 's': out.push_back(' '); break;
      case '\\': out.push_back('\\'); break;
      case 'x': {
        // `i` stands on the x, and both digits must lie within the text. "\x41" gives 4 * 16 + 1 =
        // 65, the letter A, while "\x4" is refused.
        if (i + 2 >= in.size()) return false;
        const int hi = hex(in[i + 1]), lo = hex(in[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

}  // namespace

// Steps are added line by line, so after a failure `out` keeps those of the lines before the bad
// one. A `gap` line changes out.gap itself, which stays in force for steps added after the parse.
bool Script::parse(std::string_view text, Script& out, std::string* error) {
  int number = 0;
  auto bad = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // The last line may lack its newline; the text then becomes empty and the loop ends.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const Line line = split(raw);
    // A comment must be the first thing on its line: in "key 28 # enter" the part from "#" on is
    // taken as the key's characters.
    if (line.word.empty() || line.word[0] == '#') continue;
    const auto& a = line.args;
    int x = 0, y = 0, b = 1;
    double seconds = 0;
    std::string chars;
    const std::string word(line.word);
    if (word == "gap" || word == "wait") {
      if (a.size() != 1 || !to_seconds(a[0], seconds)) {
        return bad(word + " needs seconds from 0 to 86400");
      }
      if (word == "gap") {
        out.gap = seconds;
      } else {
        out.wait(seconds);
      }
    } else if (word == "move" || word == "click" || word == "dclick") {
      // Only "click" may name a button, so a third argument to the other two is an error. Without
      // one, `b` keeps its starting value of 1.
      const std::size_t most = word == "click" ? 3 : 2;
      if (a.size() < 2 || a.size() > most || !to_int(a[0], x) || !to_int(a[1], y) ||
          (a.size() == 3 && !to_int(a[2], b))) {
        return bad(word + " needs x and y" + (most == 3 ? " and may name a button" : ""));
      }
      if (word == "move") out.move(x, y);
      if (word == "click") out.click(x, y, b);
      if (word == "dclick") out.double_click(x, y);
    } else if (word == "press" || word == "release") {
      if (a.size() > 1 || (a.size() == 1 && !to_int(a[0], b))) {
        return bad(word + " takes a button");
      }
      if (word == "press") {
        out.press(b);
      } else {
        out.release(b);
      }
    } else if (word == "key" || word == "keydown" || word == "keyup") {
      // `x` serves here as the scan code.
      if (a.empty() || !to_int(a[0], x) || x < 0 || x > 127) {
        return bad(word + " needs a scan code 0 to 127");
      }
      if (word == "keyup") {
        if (a.size() != 1) return bad("keyup takes only a scan code");
        out.key_up(x);
        continue;
      }
      // The characters are the rest of the line after the scan code, blanks around it dropped.
      std::string_view given = line.rest.substr(a[0].data() + a[0].size() - line.rest.data());
      while (!given.empty() && blank(given.front())) given.remove_prefix(1);
      while (!given.empty() && blank(given.back())) given.remove_suffix(1);
      // Blanks were trimmed before the escapes are decoded, so a key that types a blank is written
      // "key 57 \s". With nothing given, `chars` is empty and key_down() fills in the key's usual
      // characters.
      if (!unescape(given, chars)) return bad("bad escape in \"" + std::string(given) + "\"");
      if (word == "key") {
        out.key(x, chars);
      } else {
        out.key_down(x, chars);
      }
    } else if (word == "type" || word == "text") {
      // Works on the untrimmed rest, so blanks at the end of the line are typed too.
      if (!unescape(line.rest, chars)) {
        return bad("bad escape in \"" + std::string(line.rest) + "\"");
      }
      if (word == "type") {
        out.type(chars);
      } else {
        // "text" delivers the whole string in a single step without key presses, whereas "type"
        // presses and releases a key for each byte. Script has no builder for it, so the step is
        // made by hand.
        Step s;
        s.kind = Step::Kind::Text;
        s.chars = chars;
        out.add(std::move(s));
      }
    } else if (word == "wheel") {
      // A negative delta is accepted; `x` holds it here.
      if (a.size() != 1 || !to_int(a[0], x)) return bad("wheel needs a delta");
      out.wheel(x);
    } else if (word == "close" || word == "leave" || word == "enter" || word == "blur" ||
               word == "focus") {
      if (!a.empty()) return bad(word + " takes nothing");
      Step s;
      s.kind = word == "close"   ? Step::Kind::CloseBox
               : word == "leave" ? Step::Kind::Leave
               : word == "enter" ? Step::Kind::Enter
               : word == "blur"  ? Step::Kind::FocusLost
                                 : Step::Kind::FocusGained;
      out.add(std::move(s));
    } else {
      return bad("unknown step \"" + word + "\"");
    }
  }
  return true;
}

}  // namespace platform::headless
