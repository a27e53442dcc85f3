'use strict';

const fs = require('node:fs');
const path = require('node:path');

const readLines = (file) => fs.readFileSync(file, 'utf8').split(/\r?\n/).filter(Boolean);

// The lines of one of our own lists, without its comments.
const listLines = (name) => readLines(path.join(__dirname, 'lists', name)).filter((line) => !line.startsWith('#'));

const listWords = (name) => new Set(listLines(name).flatMap((line) => line.split(' ')));

// A list of "word: description" lines.
const listEntries = (name) => new Map(listLines(name).map((line) => line.split(/: (.*)/, 2)));

module.exports = { readLines, listWords, listEntries };
