# SPDX-License-Identifier: MIT
# Shorthands for the README's two set-up commands, for those who have make.
.PHONY: run test

run:
	./run.sh

test:
	./test.sh
