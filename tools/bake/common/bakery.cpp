/*
 * Runs the jobs of a bake that are out of date and keeps a ledger of what each one read and made.
 * RunJobs hashes the rules, lets worker threads bring each job up to date through RunIfOutdated,
 * then gathers the outcomes on its own thread. Comparing the old ledger with the new records shows
 * which files to remove. Failures are collected as texts, so one bad job does not stop the others.
 */
#include "bake/common/bakery.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/common/content_error.h"

namespace Tavo::Bake {
namespace {

/// What a job last read and made.
struct Record {
    // Empty after a failure, which no digest with a text added to it can equal, so the job runs
    // again.
    std::string fingerprint;
    std::vector<std::string> products;
};

using Ledger = std::map<std::string, Record>;

/// How one job fared.
struct Outcome {
    Record record;
    // Also true for a job that was tried and failed.
    bool ran = false;
    std::string failure;
};

/// A hash of a sequence of texts; it need only be the same from one run of a baker to the next.
class Fingerprint {
public:
    // Each text is hashed on its own before it joins the chain, so "ab", "c" differs from "a",
    // "bc", and order counts too.
    void Add(std::string_view text) { digest = fmt::format("{:x}", Hash(fmt::format("{} {:x}", digest, Hash(text)))); }
    const std::string& Text() const { return digest; }

private:
    static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>()(text); }

    std::string digest;
};

/// A missing or damaged ledger is an empty one.
Ledger ReadLedger(const Path& file) {
    if (!Files::Exists(file)) return {};
    try {
        Ledger ledger;
        const Json stored = Json::Parse(Files::ReadText(file));
        for (const auto& [job, entry] : stored.AsObject()) {
            Record& record = ledger[job];
            record.fingerprint = entry.At("fingerprint").AsText();
            for (const Json& product : entry.At("products").AsArray()) record.products.push_back(product.AsText());
        }
        return ledger;
    } catch (const FormatError&) {
        return {};
    }
}

void WriteLedger(const Path& file, const Ledger& ledger) {
    Json::Members entries;
    for (const auto& [job, record] : ledger) {
        const Json::Array products(record.products.begin(), record.products.end());
        entries.push_back({job, Json::Members{{"fingerprint", record.fingerprint}, {"products", products}}});
    }
    Files::Write(file, Json(std::move(entries)).Print());
}

// Products are only looked for, not compared: a deleted one brings its job back even when no input
// changed.
bool IsFresh(const Record& record, const Fingerprint& fingerprint, const Path& output) {
    return record.fingerprint == fingerprint.Text() &&
           std::ranges::all_of(record.products, [&](const std::string& name) { return Files::Exists(output / name); });
}

/// A job that fails keeps its old products, and is tried again next time.
Outcome RunIfOutdated(const Job& job, const Sources& sources, const Path& output, Fingerprint fingerprint,
                      Record last) {
    // Inputs are read inside the try, so one that cannot be read fails this job alone. The
    // fingerprint is this job's own copy, which already holds the rules.
    try {
        for (const std::string& input : job.inputs) {
            fingerprint.Add(input);
            fingerprint.Add(sources.ReadText(input));
        }
        if (IsFresh(last, fingerprint, output)) return {std::move(last)};

        Record record{fingerprint.Text()};
        for (const auto& [name, bytes] : job.make()) {
            Files::Write(output / name, bytes);
            record.products.push_back(name);
        }
        return {std::move(record), true};
    } catch (const ContentError& error) {
        // A ContentError names its file itself, while other errors get the job's name in front.
        // The old products stay in the record, or RunJobs would remove them as files that nobody
        // makes.
        return {{"", std::move(last.products)}, true, error.what()};
    } catch (const std::exception& error) {
        return {{"", std::move(last.products)}, true, fmt::format("{}: {}", job.name, error.what())};
    }
}

// Returns only when all work is done, because the jthreads join as the vector is destroyed, which
// happens before the counter goes. The work must not throw: an exception that leaves a thread ends
// the program.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0, and at least one worker is needed.
    while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) {
        workers.emplace_back([&] {
            // The atomic increment hands each index to one worker, so long jobs do not hold up a
            // fixed share of the others.
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

/// Each product with the job that makes it. Two jobs that make the same file are a failure.
std::map<std::string, std::string> Makers(const Ledger& ledger, std::vector<std::string>& failures) {
    std::map<std::string, std::string> makers;
    for (const auto& [job, record] : ledger) {
        for (const std::string& product : record.products) {
            // The ledger is sorted by job name, so the first name keeps the product and each later
            // one is reported.
            const auto [maker, isFirst] = makers.emplace(product, job);
            if (!isFirst) failures.push_back(fmt::format("{}: {}: also made from {}", job, product, maker->second));
        }
    }
    return makers;
}

}  // namespace

Sources::Sources(Path folder) : root(std::move(folder)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            names.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directory order is unspecified; Has needs sorted names for its binary search.
    std::ranges::sort(names);
}

bool Sources::Has(const std::string& name) const { return std::ranges::binary_search(names, name); }
Bytes Sources::ReadBytes(const std::string& name) const { return Files::ReadBytes(root / name); }
std::string Sources::ReadText(const std::string& name) const { return Files::ReadText(root / name); }

Json Sources::ReadJson(const std::string& name) const {
    try {
        return Json::Parse(ReadText(name));
    } catch (const FormatError& error) {
        // The parser knows only the text, so the file's name is added here.
        throw ContentError(name, "syntax", error.what());
    }
}

Bytes BytesOf(const Json& json) {
    const std::string text = json.Print();
    return {text.begin(), text.end()};
}

BakeReport RunJobs(const Sources& sources, std::span<const Job> jobs, const Oven& oven) {
    Fingerprint rules;
    for (const Path& rule : oven.rules) rules.Add(Files::ReadText(rule));

    const Ledger before = ReadLedger(oven.ledger);
    // Sized in advance, so that each worker writes its own element and no lock is needed.
    std::vector<Outcome> outcomes(jobs.size());
    ForEachInParallel(jobs.size(), [&](std::size_t i) {
        const auto last = before.find(jobs[i].name);
        outcomes[i] =
            RunIfOutdated(jobs[i], sources, oven.output, rules, last == before.end() ? Record() : last->second);
    });

    BakeReport report;
    Ledger after;
    // Going by job and not by time of completion keeps the order of failures the same from run to
    // run.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        report.jobsRun += outcomes[i].ran ? 1 : 0;
        if (!outcomes[i].failure.empty()) report.failures.push_back(outcomes[i].failure);
        after[jobs[i].name] = std::move(outcomes[i].record);
    }

    // Jobs that were still fresh take part too, so a clash is reported again in every bake until
    // it is resolved.
    const auto makers = Makers(after, report.failures);
    for (const auto& [job, record] : before) {
        for (const std::string& product : record.products) {
            // A product that has moved to another job is found among the makers and stays.
            if (!makers.contains(product)) Files::Remove(oven.output / product);
        }
    }
    // Written last: if an earlier step throws, the old ledger still lists the files that are due
    // for removal.
    WriteLedger(oven.ledger, after);
    return report;
}

int BakerMain(int argc, char** argv, const std::function<std::vector<Job>(const Sources&)>& plan) {
    if (argc < 4) {
        fmt::print(stderr, "usage: {} SOURCES OUTPUT LEDGER [RULES...]\n", argv[0]);
        return 2;
    }
    try {
        const Sources sources(argv[1]);
        // The rules are all arguments from the fourth on, and may be none.
        const BakeReport report = RunJobs(sources, plan(sources), {argv[2], argv[3], {argv + 4, argv + argc}});
        for (const std::string& failure : report.failures) fmt::print(stderr, "error: {}\n", failure);
        return report.failures.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

}  // namespace Tavo::Bake
