-- A company of the organisation: @company_code, @company_name, offered in the company choice
-- after the companies there already. The program only updates a company's payroll settings and
-- its salary run needs them: the company gets its row, with every setting 0 until the payroll
-- settings window enters them. One row serves every unit: where a unit has no row of its own,
-- the company's row of the lowest unit code is read. It is made for the first unit.
INSERT INTO tarvelo.acc_companymaster (comp_code, comp_name, comp_priority, comp_disable)
SELECT @company_code, @company_name, COALESCE(MAX(comp_priority), 0) + 1, 0
FROM tarvelo.acc_companymaster;

INSERT INTO hr0910.hr_master (unit_code, comp_code)
SELECT unit_code, @company_code FROM tarvelo.unitmaster ORDER BY unit_priority, unit_code LIMIT 1;
