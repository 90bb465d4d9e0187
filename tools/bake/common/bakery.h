#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace Tavo::Bake {

/// The folder of sources. Files are named by their path below it.
class Sources {
public:
    explicit Sources(Path root);

    /// Every file but the hidden ones, sorted.
    const std::vector<std::string>& Names() const { return names; }
    bool Has(const std::string& name) const;

    Bytes ReadBytes(const std::string& name) const;
    std::string ReadText(const std::string& name) const;
    Json ReadJson(const std::string& name) const;

private:
    Path root;
    std::vector<std::string> names;
};

/// The files that a job makes, by their path below the output folder.
using Products = std::map<std::string, Bytes>;

Bytes BytesOf(const Json& json);

/// One independent piece of work, which may run on any thread.
struct Job {
    /// Unique among the jobs, and reported with a failure: the main source, as a rule.
    std::string name;
    /// The job runs again only when one of these changes.
    std::vector<std::string> inputs;
    std::function<Products()> make;
};

/// Where a bake puts its products, and how it knows which of them are still good.
struct Oven {
    Path output;
    /// Remembers what each job read and made.
    Path ledger;
    /// The source code of the jobs: when it changes, everything is baked again.
    std::vector<Path> rules;
};

/// What a bake did.
struct BakeReport {
    int jobsRun = 0;
    std::vector<std::string> failures;
};

/// Runs the outdated jobs side by side, and removes the files that no job makes any more.
BakeReport RunJobs(const Sources& sources, std::span<const Job> jobs, const Oven& oven);

/// The main function of a baker, whose arguments are: sources, output, ledger, rules...
int BakerMain(int argc, char** argv, const std::function<std::vector<Job>(const Sources&)>& plan);

}  // namespace Tavo::Bake
