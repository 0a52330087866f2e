-- The counter rows of units and companies: every id the program builds from a unit's or a
-- company's code, made where it is missing, each at the first code of its kind. A row that is
-- there keeps its value, so this runs again safely after every new unit or company.
-- The caller fills the temporary tables hr0910.counter_units (unit_code) and
-- hr0910.counter_companies (comp_code) in the same session. Each statement names each of them once: a temporary table
-- is opened once a statement.
--
-- Codes carry the company and the unit, so no two companies or units hand out the same code;
-- serials are 13 characters (the attendance rows keep 13), with the number in what the two
-- codes leave (scripts/db keeps them to 8 characters together, so at least 4 digits).

-- One per company, named with the head office's "TVM" as the program names them.
INSERT INTO hr0910.numbersetup (no_id, no_value)
SELECT k.no_id, k.no_value
FROM (SELECT CONCAT(p.id, c.comp_code, '_TVM') AS no_id,
             CONCAT(p.code, c.comp_code, 'TVM0001') AS no_value
      FROM hr0910.counter_companies c
      CROSS JOIN (SELECT 'DPT_' AS id, 'DPT' AS code UNION ALL SELECT 'DES_', 'DES') p) k
WHERE NOT EXISTS (SELECT 1 FROM hr0910.numbersetup n WHERE n.no_id = k.no_id);

INSERT INTO hr0910.numbersetup (no_id, no_value)
SELECT k.no_id, k.no_value
FROM (SELECT CONCAT('LEAVE_', c.comp_code, '_SLNO') AS no_id,
             CONCAT('LV', c.comp_code, '000001') AS no_value
      FROM hr0910.counter_companies c) k
WHERE NOT EXISTS (SELECT 1 FROM hr0910.numbersetup n WHERE n.no_id = k.no_id);

-- One of each kind per company and unit: employee serials, the serials of the month's entries,
-- and salary scales.
INSERT INTO hr0910.numbersetup (no_id, no_value)
SELECT k.no_id, k.no_value
FROM (SELECT CONCAT(p.id, c.comp_code, '_', u.unit_code) AS no_id,
             CONCAT(p.code, c.comp_code, u.unit_code,
                    IF(p.id = 'SAL_', '0001',
                       LPAD('1', 12 - CHAR_LENGTH(c.comp_code) - CHAR_LENGTH(u.unit_code), '0')))
                 AS no_value
      FROM hr0910.counter_companies c
      CROSS JOIN hr0910.counter_units u
      CROSS JOIN (SELECT 'EMP_' AS id, 'E' AS code
                  UNION ALL SELECT 'EMPA_', 'A'
                  UNION ALL SELECT 'EMPD_', 'D'
                  UNION ALL SELECT 'EMPB_', 'B'
                  UNION ALL SELECT 'NS_', 'N'
                  UNION ALL SELECT 'OT_', 'O'
                  UNION ALL SELECT 'SAL_', 'S') p) k
WHERE NOT EXISTS (SELECT 1 FROM hr0910.numbersetup n WHERE n.no_id = k.no_id);

-- The user groups of each unit, in the suite's counter table.
INSERT INTO tarvelo.numbersetup (no_id, no_value)
SELECT k.no_id, k.no_value
FROM (SELECT CONCAT('GRP_', u.unit_code) AS no_id, CONCAT('GRP', u.unit_code, '001') AS no_value
      FROM hr0910.counter_units u) k
WHERE NOT EXISTS (SELECT 1 FROM tarvelo.numbersetup n WHERE n.no_id = k.no_id);
