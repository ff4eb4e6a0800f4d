// libFuzzer target for the configuration parser: any bytes parse without a crash, and
// what was read writes back to text that reads the same.
#include <OrvConfigParser.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Stays active in builds with NDEBUG, unlike assert(), and aborts because libFuzzer reports a
// crash, not a return value, as a finding.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_config: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The view copies nothing and carries its length, as the input has no terminating zero.
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const OrvConfigParser::Result first = OrvConfigParser::parse(input);

    for (auto g = first.groups.cbegin(); g != first.groups.cend(); ++g) {
        require(OrvConfigParser::isValidGroupName(g.key()), "invalid group name read");
        require(!g.value().isEmpty(), "empty group read");
        for (auto e = g.value().cbegin(); e != g.value().cend(); ++e) {
            require(OrvConfigParser::isValidKey(e.key()), "invalid key read");
            // Tested apart from the whole text so that a fault in escaping is reported as such.
            require(OrvConfigParser::unescapeValue(OrvConfigParser::escapeValue(e.value())) == e.value(),
                    "value does not survive escaping");
        }
    }

    const QByteArray written = OrvConfigParser::serialize(first.groups);
    const OrvConfigParser::Result second = OrvConfigParser::parse(written);
    require(second.groups == first.groups, "written text reads differently");
    // Only the second result is held to this: arbitrary input may contain malformed lines, written
    // text may not.
    require(second.malformedLines == 0, "written text has malformed lines");
    require(OrvConfigParser::serialize(second.groups) == written, "writing is not stable");
    return 0;
}
