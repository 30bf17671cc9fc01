# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make run   installs what is missing, builds and starts the game
# make test  installs what is missing, builds and runs every test
# make bench builds and runs the benchmarks
# make package builds the Debian packages zandrel-redid (the game) and
#              zandrel-scores (the score server) in build/package
# make fuzz   builds the fuzz targets with clang and runs each for FUZZ_SECONDS
#             (default 60) from its corpus in fuzz/corpus; FUZZ_TARGETS names
#             some of them only
# make format        formats every C++ file in place
# make format-check  fails on any file that clang-format would change (CI runs it)

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RUN_DIR := build/release
TEST_DIR := build/test
PACKAGE_DIR := build/package
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
# A compiler cache, where installed, keeps rebuilds of several checkouts short.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache,)
# CI turns warnings into errors.
TEST_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DZANDREL_SANITIZE=ON $(LAUNCHER) $(if $(CI),-DZANDREL_WERROR=ON,)

.PHONY: run test bench package fuzz deps build-run build-test build-fuzz clean format format-check

deps:
	@./scripts/install-deps.sh

build-run: deps
	@cmake -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) >/dev/null
	@cmake --build $(RUN_DIR) --target zandrel-redid -j $(JOBS)

run: build-run
	./$(RUN_DIR)/zandrel-redid

build-test: deps
	@cmake -S . -B $(TEST_DIR) $(TEST_FLAGS) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build-run
	@cmake --build $(RUN_DIR) -j $(JOBS)
	@for b in $(RUN_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

# The packages are built as Debian builds its own, with every hardening flag
# dpkg-buildflags knows (fortified, stack-protected, relocations read-only and
# bound at start), and without the benchmarks, which no package holds.
BUILD_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
PACKAGE_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
	-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON $(LAUNCHER) \
	-DCMAKE_CXX_FLAGS="$$($(BUILD_FLAGS) CXXFLAGS) $$($(BUILD_FLAGS) CPPFLAGS)" \
	-DCMAKE_EXE_LINKER_FLAGS="$$($(BUILD_FLAGS) LDFLAGS)"

package: deps
	@cmake -S . -B $(PACKAGE_DIR) $(PACKAGE_FLAGS) >/dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@cd $(PACKAGE_DIR) && cpack -G DEB
	@ls $(PACKAGE_DIR)/*.deb

# The fuzz targets are libFuzzer programs, so this build alone takes clang;
# every file it compiles is checked by AddressSanitizer and
# UndefinedBehaviorSanitizer (see fuzz/CMakeLists.txt). An input that breaks
# a target is kept in $(FUZZ_DIR)/findings/<target>/.
FUZZ_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZANDREL_FUZZ=ON \
	-DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON $(LAUNCHER)

build-fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) $(FUZZ_FLAGS) >/dev/null
	@cmake --build $(FUZZ_DIR) --target fuzz_targets -j $(JOBS)

fuzz: build-fuzz
	@./scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf build

# The C++ files under version control; build folders and generated files stay out.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')

format: deps
	@clang-format -i $(FORMAT_FILES)

format-check: deps
	@clang-format --dry-run --Werror $(FORMAT_FILES)
