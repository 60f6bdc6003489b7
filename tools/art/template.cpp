/*
 * Expands the tags from left to right: plain text is copied, a variable gives its value, and an
 * included part is fetched through the loader and expanded in turn with its own copy of the
 * variables. Only part text is expanded again; a variable's value goes out as it is, even if it
 * holds braces.
 */
#include "template.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace art {
namespace {

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string lookup(const Vars& vars, const std::string& name, const std::string& where) {
  auto it = vars.find(name);
  if (it == vars.end()) throw TemplateError(where + ": unknown variable '" + name + "'");
  return it->second;
}

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// "$hair" inside a part name takes the variable's value.
std::string substituteDollars(const std::string& name, const Vars& vars, const std::string& where) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] != '$') {
      out += name[i];
      continue;
    }
    // The name takes as many name characters as follow, so "$hair_back" looks up hair_back, not
    // hair.
    size_t j = i + 1;
    while (j < name.size() && isNameChar(name[j])) ++j;
    if (j == i + 1) throw TemplateError(where + ": '$' without a variable name in '" + name + "'");
    out += lookup(vars, name.substr(i + 1, j - i - 1), where);
    // The loop's own ++i then lands on the first character after the name.
    i = j - 1;
  }
  return out;
}

std::string expandDepth(const std::string& text, const Vars& vars, const PartLoader& parts,
                        const std::string& where, int depth) {
  // Ends a cycle with an error before the recursion can exhaust the stack.
  if (depth > 24) throw TemplateError(where + ": parts include each other too deeply (a cycle?)");
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (true) {
    size_t open = text.find("{{", pos);
    if (open == std::string::npos) {
      out.append(text, pos, std::string::npos);
      break;
    }
    out.append(text, pos, open - pos);
    size_t close = text.find("}}", open + 2);
    if (close == std::string::npos) throw TemplateError(where + ": '{{' without '}}'");
    std::string body = trim(text.substr(open + 2, close - open - 2));
    pos = close + 2;
    if (body.empty()) throw TemplateError(where + ": empty '{{}}'");
    if (body[0] != '>') {
      for (char c : body)
        if (!isNameChar(c)) throw TemplateError(where + ": bad variable name '" + body + "'");
      out += lookup(vars, body, where);
      continue;
    }
    bool optional = body.size() > 1 && body[1] == '?';
    // Words are split at white space before quotes are looked at, which is why a literal cannot
    // hold a space.
    std::istringstream words(body.substr(optional ? 2 : 1));
    std::string name;
    words >> name;
    if (name.empty()) throw TemplateError(where + ": include without a part name");
    std::string partName = substituteDollars(name, vars, where);
    // Bindings go into a copy and their right sides are read from vars, so "a=b b=a" swaps the two
    // and the including text keeps its own values.
    Vars inner = vars;
    std::string binding;
    while (words >> binding) {
      size_t eq = binding.find('=');
      if (eq == std::string::npos || eq == 0 || eq + 1 == binding.size())
        throw TemplateError(where + ": bad binding '" + binding + "' in include of " + partName);
      std::string rhs = binding.substr(eq + 1);
      // The size test keeps a single quote from serving as both the opening and the closing one.
      if (rhs.size() >= 2 && rhs.front() == '\'' && rhs.back() == '\'')
        inner[binding.substr(0, eq)] = rhs.substr(1, rhs.size() - 2);  // a literal
      else
        inner[binding.substr(0, eq)] = lookup(vars, rhs, where);
    }
    std::optional<std::string> partText = parts(partName);
    if (!partText) {
      // By now the bindings have been checked, so a bad one fails even when the optional part is
      // absent.
      if (optional) continue;
      throw TemplateError(where + ": no part named '" + partName + "'");
    }
    out += expandDepth(*partText, inner, parts, "part " + partName, depth + 1);
  }
  return out;
}

}  // namespace

std::string expandTemplate(const std::string& text, const Vars& vars, const PartLoader& parts,
                           const std::string& where) {
  return expandDepth(text, vars, parts, where, 0);
}

}  // namespace art
