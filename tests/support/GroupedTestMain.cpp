#include "support/GroupedTests.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace
{
std::map<std::string, GroupedTests::Run> &registry()
{
    // Filled by the tests' static initialisers, so built on first use rather than at load time.
    static std::map<std::string, GroupedTests::Run> tests;
    return tests;
}

std::string testName(const char *sourcePath)
{
    std::string name(sourcePath);
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.erase(dot);
    return name;
}
}

bool GroupedTests::add(const char *sourcePath, Run run)
{
    return registry().emplace(testName(sourcePath), run).second;
}

int GroupedTests::main(int argc, char *argv[])
{
    const auto found = argc > 1 ? registry().find(argv[1]) : registry().end();
    if (found == registry().end()) {
        std::fprintf(stderr, "Usage: %s <test> [QtTest options]\nTests:\n", argv[0]);
        for (const auto &[name, run] : registry())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees its own name where the program's would be.
    argv[1] = argv[0];
    return found->second(argc - 1, argv + 1);
}

int main(int argc, char *argv[])
{
    return GroupedTests::main(argc, argv);
}
