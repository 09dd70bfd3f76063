# ウネノワ: set-up, build, run and test on Debian 12.
# `make run` and `make test` install the Debian packages they need first.

BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# What the build and the tests need; the program itself needs the same. Qt's
# CMake files look for libxkbcommon-dev and say "Could NOT find XKB" without it.
# The next line builds and checks the Debian package and the desktop files, and
# draws the scalable icon for comparing; the last gives the desktop tests an X11
# desktop of their own (Xvfb, openbox, xdotool, xcb) and a dark GTK theme.
PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev \
	qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libxkbcommon-dev \
	fonts-ipafont-gothic fonts-noto-cjk fontconfig \
	dpkg-dev file desktop-file-utils appstream librsvg2-bin lintian \
	xvfb xauth openbox xdotool libxcb1-dev qt6-gtk-platformtheme
# The fuzzers need clang and the sanitizer runtime of that clang's own version
# (libclang-rt-14-dev beside Debian 12's clang 14), known once clang is there;
# the benchmarks Google Benchmark.
FUZZ_PACKAGES := cmake ninja-build g++ clang
FUZZ_RUNTIME = libclang-rt-$$(clang -dumpversion | cut -d. -f1)-dev
BENCH_PACKAGES := $(PACKAGES) libbenchmark-dev
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
BENCH_RUNS ?= 21
IDLE_SECONDS ?= 10

.PHONY: all deps fuzz-deps bench-deps configure build test test-asan run package fuzz bench clean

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

deps:
	@$(call install_missing,$(PACKAGES))

bench-deps:
	@$(call install_missing,$(BENCH_PACKAGES))

fuzz-deps:
	@$(call install_missing,$(FUZZ_PACKAGES))
	@$(call install_missing,$(FUZZ_RUNTIME))

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DUNENOWA_WERROR=ON -DUNENOWA_BUILD_UI=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Every test, then every test again built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DUNENOWA_WERROR=ON -DUNENOWA_BUILD_UI=ON -DUNENOWA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The Debian package from a release build with Debian's hardening flags:
# $(PACKAGE_BUILD)/unenowa_<version>_<architecture>.deb, for apt-get install ./…
package: deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DUNENOWA_BUILD_TESTS=OFF \
	  -DUNENOWA_WERROR=ON \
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

# Opens the planner; on a machine without a display: xvfb-run make run. Builds
# the program only, not the tests, so that the window comes up sooner.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target unenowa
	$(BUILD)/ui/unenowa

# One table: the core against a plain read, start-up and memory against a bare
# Qt window, idle cost; BENCH_RUNS start-ups of each, IDLE_SECONDS of idling.
bench: bench-deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DUNENOWA_BENCH=ON \
	  -DUNENOWA_BUILD_TESTS=OFF -DUNENOWA_BUILD_UI=ON -DUNENOWA_WERROR=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/unenowa_bench $(BENCH_RUNS) $(IDLE_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
