// The tests one program holds, each under the name of the source that declares it.
#pragma once

namespace GroupedTests
{
using Run = int (*)(int argc, char *argv[]);

// `sourcePath`: the declaring source; the test is known by its file name without the extension.
bool add(const char *sourcePath, Run run);
// Runs the test named by argv[1] with the arguments after it; lists the tests without one.
int main(int argc, char *argv[]);
}
