# The two commands of a fresh machine: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Compiler cache hits do not depend on where the tree was cloned.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

.PHONY: run test bench build setup configure demo clean

setup:
	@bash scripts/setup.sh

configure: setup
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS); \
	fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Writes Nolvex.ini beside the program and creates the demo database when
# either is missing, then starts the program.
run: build
	@bash scripts/prepare-run.sh $(BUILD_DIR)/bin
	@cd $(BUILD_DIR)/bin && ./nolvex

test: build
	@bash scripts/run-tests.sh $(BUILD_DIR) $(JOBS)

bench: build
	@$(BUILD_DIR)/bin/nolvex_bench

clean:
	rm -rf $(BUILD_DIR)
