#pragma once
// A very small text template language for the SVG sources, so that every character
// is assembled from shared parts instead of hand-copied files.
//   {{name}}            value of a variable (unknown name is an error: typos fail the build)
//   {{>part}}           the text of parts/part.svg, expanded with the same variables
//   {{>?part}}          same, but empty when the part does not exist (optional layers)
//   {{>part a=b c=d}}   include with variables a and c taking the values of b and d
//                       (draws a far limb in its shade colours without a second part);
//                       a='text' binds a literal (no spaces inside)
// Inside a part name, $var is replaced by the variable's value: {{>f_hair_$hair}}.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace art {

using Vars = std::map<std::string, std::string>;

// Returns a part's text, or nothing when no such part exists.
using PartLoader = std::function<std::optional<std::string>(const std::string&)>;

struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string expandTemplate(const std::string& text, const Vars& vars, const PartLoader& parts,
                           const std::string& where = "template");

}  // namespace art
