#pragma once
// Parts of a test that must run as an ordinary user, so that file
// permissions bind them even where the tests run as the superuser (as they
// do in CI): a forked child gives up root for nobody (65534) and does the
// work; what the work returns comes back to the test as text.
//
// Only plain file work belongs in the child: no Qt windows, and no gtest
// assertions (a failure there would never reach the test's result); return
// what the test should check instead.
#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// Gives `folder` and everything now in it to the ordinary user, so that the
// permission bits alone decide what the child may write. Does nothing when
// the test does not run as root (the files are the user's already).
void giveToOrdinaryUser(const std::filesystem::path& folder);

// Runs `work` in a child process as the ordinary user (as the same user when
// the test does not run as root) in the same working directory, and returns
// what it returned; when the child could not become that user or did not
// end normally, a text saying so, which no test expects.
std::string asOrdinaryUser(const std::function<std::string()>& work);

}  // namespace testing_support
