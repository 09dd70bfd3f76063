# ウネノワ: set-up, build, run and test on Debian 12.
# `make run` and `make test` install the Debian packages they need first.

BUILD ?= build
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# What the build and the tests need; the program itself needs the same.
PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev \
	qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev \
	fonts-ipafont-gothic fonts-noto-cjk

.PHONY: all deps configure build test run clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DUNENOWA_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@echo "The window comes with a later step; build and tests are ready."

clean:
	rm -rf $(BUILD)
