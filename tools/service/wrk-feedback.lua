-- SPDX-FileCopyrightText: 2026 The Aerolune developers
--
-- SPDX-License-Identifier: GPL-3.0-or-later

-- Load script for wrk: every request posts a distinct feedback record, as
-- the program does, so the store can be checked for loss afterwards.
--   wrk -t4 -c32 -d10s -s tools/service/wrk-feedback.lua http://127.0.0.1:8086/aerolune/e/comment.php
local counter = 0
local thread_id = 0
local threads = {}

function setup(thread)
  thread:set("id", #threads)
  table.insert(threads, thread)
end

function init(args)
  thread_id = id
end

local function encode(s)
  return (s:gsub("[^%w]", function(c) return string.format("%%%02X", string.byte(c)) end))
end

local function record(name, email, comment, ver)
  local function entry(k, v) return "k:" .. #k .. ";" .. k .. ";s:" .. #v .. ";" .. v .. ";" end
  return "a:4;" .. entry("name", name) .. entry("email", email) .. entry("comment", comment) ..
         entry("ver", ver)
end

function request()
  counter = counter + 1
  local comment = "load " .. thread_id .. "/" .. counter .. "\r\nsecond line; with: separators"
  local body = "comment=" .. encode(record("wrk", "load@example.org", comment, "1.103"))
  return wrk.format("POST", nil, {["Content-Type"] = "application/x-www-form-urlencoded"}, body)
end

function done(summary, latency, requests)
  io.write(string.format("completed %d requests, %d errors (status %d, connect %d, read %d, write %d, timeout %d)\n",
    summary.requests, summary.errors.status + summary.errors.connect + summary.errors.read +
    summary.errors.write + summary.errors.timeout, summary.errors.status, summary.errors.connect,
    summary.errors.read, summary.errors.write, summary.errors.timeout))
end
