/*
 * Decides whether a URL lies under one of the configured prefixes. Allows tries the bases in turn:
 * the prefix must match, end at a boundary, and leave a path without dot segments. One base that
 * passes is enough, and with no bases nothing is allowed.
 */
#include "engine/http/AllowedBases.h"

#include <algorithm>
#include <cctype>

namespace engine::http {
namespace {

// Counts "%2e" in either case as a dot, so ".%2E" is read as "..".
bool IsDotSegment(std::string_view segment) {
    std::string plain;
    for (size_t i = 0; i < segment.size(); ++i) {
        if (segment[i] == '%' && i + 2 < segment.size() && segment[i + 1] == '2' &&
            (segment[i + 2] == 'e' || segment[i + 2] == 'E')) {
            plain += '.';
            i += 2;
        } else {
            plain += segment[i];
        }
    }
    return plain == "." || plain == "..";
}

bool ClimbsOut(std::string_view rest) {
    // Dots after '?' or '#' belong to no path segment.
    rest = rest.substr(0, std::min(rest.find('?'), rest.find('#')));
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        if (IsDotSegment(rest.substr(0, slash))) return true;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return false;
}

}  // namespace

bool AllowedBases::Allows(std::string_view url) const {
    for (const std::string& base : bases_) {
        // An empty base would match every URL.
        if (base.empty() || !url.starts_with(base)) continue;
        std::string_view rest = url.substr(base.size());
        if (base.back() != '/') {
            // "http://host:80" must not admit "http://host:8080" nor "http://host:80@elsewhere".
            if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') continue;
        }
        if (ClimbsOut(rest)) continue;
        return true;
    }
    return false;
}

}  // namespace engine::http
