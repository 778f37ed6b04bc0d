#pragma once

#include <optional>
#include <string>

#include "engine/core/settings.h"

namespace vidovaro::app {

/// The bundled settings, with the members of `file`, if one is named, in their place. Both files are checked
/// before anything else happens: a file that cannot be read or holds no JSON object, a member the game does
/// not know, or one that it cannot use (of the wrong type, an empty save password, a rules key that is not 16
/// bytes, a start-up configuration that does not decode, a video fault it does not make, a host that no
/// request may use) throws `std::runtime_error`, naming the file, the member, what it holds (a secret only by
/// its type and length, a host without its user part) and what is wanted. A file that cannot be read says why
/// (no such file, permission denied, a folder), and one that is not JSON gives the parser's message, with its
/// line and column but not the text that it read.
Settings LoadSettings(const std::optional<std::string>& file);

/// As "SCHEME://NAME[:PORT]", to which a path can be appended; HTTPS when no scheme is given.
std::string HostUrl(std::string host);

}  // namespace vidovaro::app
