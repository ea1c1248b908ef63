#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "TimelineGenerator.hpp"

namespace {
std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(LOFTWHACK_FLIGHTS_SOURCE_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// The committed key frames are exactly what the generator writes, so the
// authored flights and the data the game plays cannot drift apart.
TEST(TimelinesGenerator, CommittedDataIsTheGeneratorsOutput) {
    const GeneratedTimelines out = generateTimelines();
    EXPECT_TRUE(out.data == readSource("src/config/TimelinesData.cpp"))
        << "run loftwhack_timelines_tool <source dir> and commit its output";
    EXPECT_TRUE(out.members == readSource("src/config/TimelinesMembers.inc"))
        << "run loftwhack_timelines_tool <source dir> and commit its output";
}
