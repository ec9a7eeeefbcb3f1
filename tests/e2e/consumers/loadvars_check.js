// Parses a file of the "loadVars()" form as URL-encoded name=value pairs, as a Flash
// movie's loadVars() does, and prints each pair in the order of the file: one
// "name=value" line each, the value decoded as the reader decodes it.
// Usage: node loadvars_check.js FILE
'use strict';
const fs = require('node:fs');

// The files are 8-bit text: each byte is one character.
const text = fs.readFileSync(process.argv[2], 'latin1');
for (const [name, value] of new URLSearchParams(text))
  process.stdout.write(`${name}=${value}\n`);
