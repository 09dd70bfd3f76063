# ウネノワ: set-up, build, run and test on Debian 12.
# `make run`, `make test`, `make package`, `make fuzz` and `make bench` install
# the Debian packages they need first; `make` and `make build` never do.

BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# What each target installs. Building needs the compiler and Qt's development
# files (Qt's CMake files look for libxkbcommon-dev and say "Could NOT find XKB"
# without it); running adds the faces and Qt's Japanese texts; the tests add
# GoogleTest, rsvg-convert for comparing the scalable icon, and an X11 desktop
# of their own (Xvfb, openbox, xdotool, xcb) with a dark GTK theme, and man to
# read the manual pages as a terminal of 80 columns shows them, and pdftotext
# to read the sheet's PDF as its text; the package needs dpkg's tools, and
# checking it the desktop's and Debian's checkers.
BUILD_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools \
	libgl-dev libxkbcommon-dev
RUN_PACKAGES := $(BUILD_PACKAGES) qt6-translations-l10n fonts-ipafont-gothic fonts-noto-cjk fontconfig
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev librsvg2-bin \
	xvfb xauth openbox xdotool libxcb1-dev qt6-gtk-platformtheme clang-format man-db \
	poppler-utils
PACKAGE_PACKAGES := $(RUN_PACKAGES) dpkg-dev file
PACKAGE_CHECK_PACKAGES := $(PACKAGE_PACKAGES) desktop-file-utils appstream lintian
# The fuzzers need clang and the sanitizer runtime of that clang's own version
# (libclang-rt-14-dev beside Debian 12's clang 14), known once clang is there;
# the benchmarks Google Benchmark.
FUZZ_PACKAGES := cmake ninja-build g++ clang
FUZZ_RUNTIME = libclang-rt-$$(clang -dumpversion | cut -d. -f1)-dev
BENCH_PACKAGES := $(RUN_PACKAGES) libbenchmark-dev
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
RUN_BUILD ?= build-run
APP_ID := jp.example.unenowa
VERSION := $(shell sed -n 's/^project.unenowa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
BENCH_RUNS ?= 21
IDLE_SECONDS ?= 10

.PHONY: all run-deps test-deps package-deps package-check-deps fuzz-deps bench-deps configure build \
	format-check test test-asan test-packaging run package fuzz bench clean

all: build

# Installs those of the packages $(1) that are not installed yet.
install_missing = missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

run-deps:
	@$(call install_missing,$(RUN_PACKAGES))

test-deps:
	@$(call install_missing,$(TEST_PACKAGES))

package-deps:
	@$(call install_missing,$(PACKAGE_PACKAGES))

package-check-deps:
	@$(call install_missing,$(PACKAGE_CHECK_PACKAGES))

bench-deps:
	@$(call install_missing,$(BENCH_PACKAGES))

fuzz-deps:
	@$(call install_missing,$(FUZZ_PACKAGES))
	@$(call install_missing,$(FUZZ_RUNTIME))

# Builds everything, the tests included, with what is installed: never apt-get
# or sudo (`make test-deps` installs what it needs).
configure:
	cmake -S . -B $(BUILD) -G Ninja -DUNENOWA_WERROR=ON -DUNENOWA_BUILD_UI=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The layout of every tracked C++ file, as .clang-format says; nothing is
# rewritten (clang-format -i on a file, or on all of them, applies it).
format-check:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# The layout, every test, then every test again built with AddressSanitizer
# and UndefinedBehaviorSanitizer, then the desktop files and the Debian package
# as the desktop's and Debian's own tools see them.
test: test-deps
	$(MAKE) format-check
	$(MAKE) build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) test-packaging

# The leak checker's own tracer guesses where a loaded plugin's thread-local
# block lies from its offset in its page, and on this C library a block that
# happens to lie 16 bytes into a page is taken for an old layout: the tracer
# then reads outside the block and dies after every test has passed. Only
# the plugins' thread-local blocks go unscanned without it; the program's own
# and its libraries' are scanned all the same.
test-asan:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DUNENOWA_WERROR=ON -DUNENOWA_BUILD_UI=ON -DUNENOWA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=intercept_tls_get_addr=0 \
	  ctest --output-on-failure -j $(JOBS)

# The release package as `make package` builds it: the menu entry and the
# metadata validated, the package installed into a scratch tree and validated
# there, its files and dependencies, and lintian's verdict.
CHECKS := tests/packaging
test-packaging: package-check-deps
	$(MAKE) package
	cmake -P $(CHECKS)/tool_test.cmake -- desktop-file-validate packaging/$(APP_ID).desktop
	cmake -P $(CHECKS)/tool_test.cmake -- desktop-file-validate packaging/$(APP_ID).sheet.desktop
	cmake -DMETAINFO=$(PACKAGE_BUILD)/packaging/$(APP_ID).metainfo.xml -P $(CHECKS)/metainfo_test.cmake
	cmake -DBUILD_DIR=$(PACKAGE_BUILD) -DTREE=$(PACKAGE_BUILD)/install-tree -DAPP_ID=$(APP_ID) \
	  -DVERSION=$(VERSION) -P $(CHECKS)/install_tree_test.cmake
	cmake -DTREE=$(PACKAGE_BUILD)/install-tree -P $(CHECKS)/install_tree_valid_test.cmake
	cmake -DDIR=$(PACKAGE_BUILD) -DAPP_ID=$(APP_ID) -DVERSION=$(VERSION) \
	  -P $(CHECKS)/debian_package_test.cmake
	cmake -DDIR=$(PACKAGE_BUILD) -DVERSION=$(VERSION) -P $(CHECKS)/lintian_test.cmake

# The Debian package from a release build with Debian's hardening flags:
# $(PACKAGE_BUILD)/unenowa_<version>_<architecture>.deb, for apt-get install ./…
# The package is built by Debian's own compiler, g++, whatever CXX says: the
# hardening flags and lintian's checks of them are made for it (a clang build
# fortifies no calls lintian can see, and links OpenGL libraries it never uses).
package: package-deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DUNENOWA_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_COMPILER=g++ -DUNENOWA_WERROR=ON \
	  "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

# Runs each fuzzer for FUZZ_SECONDS on a scratch copy of the seed corpus.
fuzz: fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DUNENOWA_FUZZ=ON \
	  -DUNENOWA_BUILD_UI=OFF -DUNENOWA_BUILD_TESTS=OFF -DUNENOWA_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for f in season_file_fuzzer round_trip_fuzzer sequence_fuzzer; do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$f $(FUZZ_BUILD)/crashes/$$f && \
	  cp -n fuzz/corpus/* $(FUZZ_BUILD)/corpus/$$f/ && \
	  echo "== $$f for $(FUZZ_SECONDS) s" && \
	  $(FUZZ_BUILD)/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$f/ $(FUZZ_BUILD)/corpus/$$f || exit 1; \
	done

# Opens the planner; on a machine without a display: xvfb-run make run. A build
# of its own without the tests, so that the window comes up sooner and needs
# nothing the tests need.
run: run-deps
	cmake -S . -B $(RUN_BUILD) -G Ninja -DUNENOWA_WERROR=ON -DUNENOWA_BUILD_UI=ON -DUNENOWA_BUILD_TESTS=OFF
	cmake --build $(RUN_BUILD) -j $(JOBS) --target unenowa
	$(RUN_BUILD)/ui/unenowa

# One table: the core against a plain read, start-up and memory against a bare
# Qt window, idle cost; BENCH_RUNS start-ups of each, IDLE_SECONDS of idling.
bench: bench-deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DUNENOWA_BENCH=ON \
	  -DUNENOWA_BUILD_TESTS=OFF -DUNENOWA_BUILD_UI=ON -DUNENOWA_WERROR=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/unenowa_bench $(BENCH_RUNS) $(IDLE_SECONDS)

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
