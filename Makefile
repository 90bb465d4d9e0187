# A thin front for the CMake presets. Every target installs missing packages first.

FUZZ_SECONDS ?= 300
SOAK_FRAMES ?= 1000000
SOAK_SEEDS ?= 1 2 3 4 5 6 7 8
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests benchmarks fuzz -name '*.h' -o -name '*.cpp' -o -name '*.inl' 2>/dev/null)

# $(call build,PRESET,TARGETS)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build --preset $(1) -j $(JOBS) --target $(2)

.PHONY: run test build sanitize soak bench fuzz format lint packages clean

run: packages
	@$(call build,release,plimsy)
	@build/release/plimsy $(ARGS)

test: packages
	@scripts/check-floors
	@clang-format-19 --dry-run --Werror $(SOURCES)
	@$(call build,release,plimsy tests)
	ctest --preset release -j $(JOBS)

build: packages
	@$(call build,release,all)

sanitize: packages
	@$(call build,asan,plimsy tests)
	ctest --preset asan -j $(JOBS)
	@$(call build,tsan,threaded_tests)
	ctest --preset tsan -j $(JOBS)

soak: packages
	@$(call build,asan,journeys_tests)
	scripts/soak $(SOAK_FRAMES) $(JOBS) $(SOAK_SEEDS)

bench: packages
	@$(call build,release,plimsy_bench)
	build/release/plimsy_bench $(ARGS)

fuzz: packages
	@$(call build,fuzz,fuzzers)
	scripts/fuzz $(FUZZ_SECONDS) $(ARGS)

format: packages
	@clang-format-19 -i $(SOURCES)

lint: packages
	@$(call build,dev,common_pch baker_pch)
	scripts/lint build/dev $(JOBS) $(ARGS)

packages:
	@scripts/install-packages

clean:
	rm -rf build
