// Evaluates a file of the "#include" form as a script, as a Flash movie's #include does,
// and prints every variable it defined, in the order of definition: one "name=JSON" line
// each. A file that is no valid script prints "error=..." and exits with 1.
// Usage: node include_check.js FILE
'use strict';
const fs = require('node:fs');
const vm = require('node:vm');

// The files are 8-bit text: each byte is one character.
const text = fs.readFileSync(process.argv[2], 'latin1');
const context = vm.createContext({});
try {
  vm.runInContext(text, context, { filename: process.argv[2] });
} catch (error) {
  process.stdout.write(`error=${error.name}: ${error.message}\n`);
  process.exit(1);
}
for (const name of Object.keys(context))
  process.stdout.write(`${name}=${JSON.stringify(context[name])}\n`);
