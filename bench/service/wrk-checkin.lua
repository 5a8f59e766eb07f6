-- SPDX-FileCopyrightText: 2026 The Aerolune developers
--
-- SPDX-License-Identifier: GPL-3.0-or-later

-- Load script for wrk: the program's start-up check-in (form field "ver").
wrk.method = "POST"
wrk.body = "ver=1%2E103"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
